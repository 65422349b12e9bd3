/*
 * Lists Oracle's built-in functions and works out the result type of a call from its name. Both
 * type functions follow the same path: take the name if it has a single part, look for it in
 * groups with a fixed type, then try the names whose type follows an argument. For those they ask
 * the provider to type the argument first. A true result means the node's type number and type
 * name were both set; false leaves them as they were. The name list and the type groups are
 * separate, so a new function has to be added to each one that should know it.
 */
#include "dialects/oracle/ORACLEFunctionTypes.h"

#include "core/ast/TSQLExpressionFunctions.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/utils/VxFieldTypes.h"

#include <array>

namespace vx {

namespace {

// One result type and the names that yield it. An initializer_list does not own its elements, so a
// group must be initialized in place, as the static arrays below are; one filled from a temporary
// list would be left pointing at dead storage.
struct TypeGroup {
  std::initializer_list<const char*> Names;
  TFieldType Type;
  const char* TypeName;
};

// The name of a call of a one-part name, else empty.
QString OnePartName(const TSQLQualifiedName* name)
{
  // A prefixed call such as pkg.Round may be a user's own function, so it yields an empty name,
  // and the callers then report no type.
  if (!name || name->GetCount() != 1)
    return {};
  return name->GetItems(0)->Token();
}

// Compares without regard to case, so SQRT, sqrt and Sqrt all match one entry, and the spelling
// used in the groups does not matter. The search is linear.
bool InGroup(const QString& name, std::initializer_list<const char*> names)
{
  for (const char* n : names)
    if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

void SetType(TSQLExpressionItem* e, TFieldType type, const char* typeName)
{
  e->SetFieldType(std::uint8_t(type));
  e->SetFieldTypeName(QString::fromLatin1(typeName));
}

// The call takes the type of one of its arguments when that is known.
bool TypeOfArgument(TvxBaseSyntaxProvider& provider, TSQLExpressionItem* call, TastNodeWithList* arguments,
                    int index)
{
  // The index counts from zero, so asking for index 2 needs at least three arguments. A missing
  // argument list or a shorter one leaves the call untyped.
  if (!arguments || arguments->GetCount() <= index)
    return false;
  auto* argument = dynamic_cast<TSQLExpressionItem*>(arguments->GetItems(index));
  // The provider must type the argument before its type is read below. For Abs(Round(x)) that
  // means Round(x) is typed first and Abs then copies the result. An argument that is no
  // expression, or whose type stays unknown, ends the attempt without touching the call.
  if (!argument || !provider.CalcExpressionType(argument))
    return false;
  call->SetFieldType(argument->FieldType());
  call->SetFieldTypeName(argument->FieldTypeName());
  return true;
}

} // namespace

// The names are one long literal split at single spaces. Each piece except the last has to end
// with a space, or its last name would fuse with the first of the next piece; a doubled space
// would add an empty name.
const QStringList& OracleBuiltinFunctionNames()
{
  // Some names stand twice or three times, as the server's documentation lists them
  // in several groups.
  static const QStringList names =
      QString::fromLatin1(
          "Abs ACos ASin ATan ATan2 BitAnd Ceil Cos CosH Exp Floor Ln Log Mod NanVl Power Remainder Round "
          "Sign "
          "Sin SinH SqRt Tan TanH Trunc Width_Bucket Chr Concat InitCap Lower LPad LTrim NLS_InitCap "
          "NLS_Lower "
          "NLSSort NLS_Upper RegExp_Replace RegExp_SubStr Replace RPad RTrim SoundEx SubStr Translate Treat "
          "Trim "
          "Upper RegExp_Like NLS_Charset_Decl_Len NLS_Charset_Id NLS_Charset_Name ASCII Instr Length "
          "RegExp_Instr "
          "Add_Months Current_Timestamp DbTimeZone Extract From_TZ Last_Day LocalTimestamp Months_Between "
          "New_Time "
          "Next_Day NumToDSInterval NumToYMInterval Round SessionTimeZone Sys_Extract_UTC SysDate "
          "SysTimestamp "
          "To_Char To_Timestamp To_Timestamp_TZ To_DSInterval To_YMInterval Trunc TZ_Offset Greatest Least "
          "ASCIIStr Bin_To_Num Cast CharToRowId Compose Convert Decompose HexToRaw NumToDSInterval "
          "NumToYMInterval "
          "RawToHex RawToNHex RowIdToChar RowIdToNChar SCN_To_Timestamp Timestamp_To_SCN To_Binary_Double "
          "To_Binary_Float To_Char To_CLOB To_Date To_DSInterval To_LOB To_Multi_Byte To_NChar To_NCLOB "
          "To_Number "
          "To_DSInterval To_Single_Byte To_Timestamp To_Timestamp_TZ To_YMInterval UniStr BFileName "
          "Empty_BLOB "
          "Empty_CLOB Cardinality Collect PowerMultiSet PowerMultiSet_By_Cardinality SET Sys_Connect_By_Path "
          "Cluster_Id Cluster_Probability Cluster_Set Feature_Id Feature_Set Feature_Value Prediction "
          "Prediction_Bounds Prediction_Cost Prediction_Details Prediction_Probability Prediction_Set "
          "AppendChildXML DeleteXML Depth Extract ExistsNode ExtractValue InsertChildXML InsertXMLBefore "
          "Path "
          "Sys_DbURIGen Sys_XMLAgg Sys_XMLGen UpdateXML XMLAgg XMLCast XMLCData XMLColAttVal XMLComment "
          "XMLConcat "
          "XMLDiff XMLElement XMLExists XMLForest XMLParse XMLPatch XMLPi XMLQuery XMLRoot XMLSequence "
          "XMLSerialize "
          "XMLTable XMLTransform Decode Dump Ora_Hash VSize Coalesce LnNVL NullIf NVL NVL2 Sys_Context "
          "Sys_GUID "
          "Sys_TypeId UId User UserEnv Value")
          .split(QLatin1Char(' '));
  // The list is created on the first call and the same object is returned each time.
  return names;
}

// Types an aggregate by name alone where the result is fixed, and from its first argument where
// the result follows the data. A null aggregate or a prefixed name gives false.
bool OracleAggregateType(TvxBaseSyntaxProvider& provider, TSQLExpressionAggregate* aggregate)
{
  if (!aggregate)
    return false;
  const QString name = OnePartName(aggregate->Name());
  if (name.isEmpty())
    return false;
  // The array size must keep up with the groups: too many fail to compile, while too few leave
  // empty groups that match nothing.
  static const std::array<TypeGroup, 4> groups{{
      {{"Collect"}, TFieldType::ftDataSet, "TABLE"},
      {{"Grouping", "Grouping_id"}, TFieldType::ftInteger, "Integer"},
      {{"XmlAgg", "Sys_XmlAgg"}, TFieldType::ftString, "Varchar2"},
      {{"StdDev", "Variance", "Median", "StdDev_Pop", "StdDev_Samp", "Var_Pop", "Var_Samp"},
       TFieldType::ftFloat,
       "Number"},
  }};
  // The first group holding the name decides, so a name placed in two groups would only ever get
  // the type of the earlier one.
  for (const TypeGroup& g : groups)
    if (InGroup(name, g.Names)) {
      SetType(aggregate, g.Type, g.TypeName);
      return true;
    }
  // Min(hire_date) gets whatever type the provider finds for hire_date, and gets none if that is
  // unknown.
  if (InGroup(name, {"Stats_Mode", "Min", "Sum"}))
    return TypeOfArgument(provider, aggregate, aggregate->Arguments(), 0);
  return false;
}

// Works like OracleAggregateType for ordinary calls. A name in a fixed group is typed without
// looking at the arguments, so To_Char(x) is a Varchar2 even when the type of x is unknown.
bool OracleFunctionType(TvxBaseSyntaxProvider& provider, TSQLExpressionFunction* call)
{
  if (!call)
    return false;
  const QString name = OnePartName(call->Name());
  if (name.isEmpty())
    return false;
  // clang-format off
  static const std::array<TypeGroup, 15> groups{{
      {{"ACos", "ASin", "ATan", "ATan2", "Cos", "CosH", "Exp", "Ln", "Log", "Sin", "SinH", "Tan", "TanH", "Sqrt",
        "NanVl", "Bin_To_Num", "To_Binary_Double", "To_Binary_Float", "To_Number", "Cluster_Probability",
        "Prediction_Cost", "Prediction_Probability"}, TFieldType::ftFloat, "NUMBER"},
      {{"BitAnd", "Ceil", "Floor", "Mod", "Round", "Sign", "Width_Bucket", "NLS_Charset_Decl_Len",
        "NLS_Charset_Id", "ASCII", "Instr", "Length", "RegExp_Instr", "Months_Between", "Timestamp_To_SCN",
        "Cardinality", "Cluster_Id", "Feature_Id", "Depth", "ExistsNode", "Ora_Hash", "VSize"},
       TFieldType::ftInteger, "Integer"},
      {{"Chr", "Concat", "InitCap", "Lower", "LPad", "LTrim", "NLS_InitCap", "NLS_Lower", "NLSSort", "NLS_Upper",
        "RegExp_Replace", "RegExp_SubStr", "Replace", "RPad", "RTrim", "SoundEx", "Substr", "Translate", "Treat",
        "Trim", "Upper", "NLS_Charset_Name", "To_Char", "To_NChar", "ASCIIStr", "Compose", "Convert",
        "Decompose", "RowIdToChar", "RowIdToNChar", "RawToHex", "RawToNHex", "To_Multi_Byte", "To_Single_Byte",
        "UniStr", "Sys_Connect_By_Path", "Prediction_Details", "Extract", "ExtractValue", "Path",
        "Sys_DbURIGen", "XmlCData", "XMLColAttVal", "XMLComment", "XMLConcat", "XMLDiff", "XMLElement",
        "AppendChildXML", "DeleteXML", "InsertChildXML", "InsertXMLBefore", "Sys_XMLGen", "UpdateXML",
        "XMLForest", "XMLParse", "XMLPatch", "XMLPi", "XMLQuery", "XMLRoot", "XMLSequence", "XMLSerialize",
        "XMLTable", "XMLTransform", "Dump", "Sys_Context", "Sys_GUID", "Sys_TypeId", "UserEnv"},
       TFieldType::ftString, "Varchar2"},
      {{"Regexp_Like", "LnNVL", "XmlExists"}, TFieldType::ftBoolean, "BOOLEAN"},
      {{"CharToRowId"}, TFieldType::ftVarBytes, "Rowid"},
      {{"Add_Months", "Last_Day", "New_Time", "Next_Day", "To_Date"}, TFieldType::ftDate, "Date"},
      {{"TZ_Offset"}, TFieldType::ftTime, "Time"},
      {{"Current_Timestamp", "From_TZ", "LocalTimestamp", "Sys_Extract_UTC", "To_Timestamp", "To_Timestamp_TZ",
        "SCN_To_Timestamp"}, TFieldType::ftDateTime, "Timestamp"},
      {{"NumToDSInterval", "NumToYMInterval", "To_DSInterval", "To_YMInterval"}, TFieldType::ftDateTime,
       "Interval"},
      {{"HexToRaw"}, TFieldType::ftVarBytes, "Raw"},
      {{"to_clob", "to_nclob", "Empty_CLOB"}, TFieldType::ftOraClob, "CLOB"},
      {{"to_lob", "Empty_BLOB", "BFileName"}, TFieldType::ftOraBlob, "BLOB"},
      {{"PowerMultiSet", "PowerMultiSet_By_Cardinality", "Set"}, TFieldType::ftDataSet, "TABLE"},
      {{"Cluster_Set", "Feature_Set", "Prediction_Set"}, TFieldType::ftArray, "VARRAY"},
      {{"Prediction_Bounds", "Value"}, TFieldType::ftVarBytes, "Object"},
  }};
  // clang-format on
  for (const TypeGroup& g : groups)
    if (InGroup(name, g.Names)) {
      SetType(call, g.Type, g.TypeName);
      return true;
    }
  // These return a value of the same kind as their first argument, so NVL(salary, 0) takes the
  // type of salary; the other arguments are not consulted.
  if (InGroup(name, {"Abs", "Power", "Remainder", "Trunc", "Greatest", "Least", "Coalesce", "NVL", "NVL2",
                     "Feature_Value", "Prediction", "NullIf"}))
    return TypeOfArgument(provider, call, call->Arguments(), 0);
  // Decode takes an expression, then pairs of search value and result. Index 2 is the first
  // result: Decode(x, 1, 'a', 'b') takes the type of 'a', not that of x.
  if (InGroup(name, {"Decode"}))
    return TypeOfArgument(provider, call, call->Arguments(), 2);
  // No rule covers the name, so the call keeps the type it had and the caller learns that nothing
  // was set.
  return false;
}

} // namespace vx
