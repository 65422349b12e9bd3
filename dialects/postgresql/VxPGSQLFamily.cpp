/*
 * Holds the PostgreSQL name lists and the reading and changing of a statement's row limits as free
 * functions without state, which the syntax provider calls. Functions named Append add to the list
 * they are given, while the other aggregate functions set its contents. Limits live in the
 * statement's extender, not in the statement node, so both limit functions reach them through
 * LimitsOf. Reading turns the numbers into text, with an empty text for a limit that is absent;
 * transforming takes the same form and returns a changed clone, so what was read can be passed
 * straight back.
 */
#include "dialects/postgresql/VxPGSQLFamily.h"

#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectStatement.h"
#include "core/actions/VxParserActions.h"
#include "core/providers/VxNameLists.h"
#include "dialects/postgresql/TPgSQLSubSelectStatementExtender.h"

namespace vx::pgsql_family {

namespace {

// clang-format off
const char16_t* const BuiltinFunctions[] = {
    u"Abbrev", u"Abs", u"Acos", u"Age", u"Area", u"Array_Agg", u"Array_Append", u"Array_Cat", u"Array_Dims",
    u"Array_Fill", u"Array_Length", u"Array_Lower", u"Array_NDims", u"Array_Prepend", u"Array_To_String",
    u"Array_Upper", u"Ascii", u"ASin", u"ATan", u"ATan2", u"Avg", u"Bit_And", u"Bit_Length", u"Bit_Or",
    u"Bool_And", u"Bool_Or", u"Box", u"Broadcast", u"BTrim", u"CbRt", u"Ceil", u"Ceiling", u"Center",
    u"Char_Length", u"Chr", u"Circle", u"Clock_Timestamp", u"Coalesce", u"Col_Description", u"Concat",
    u"Concat_Ws", u"Convert", u"Convert_From", u"Convert_To", u"Corr", u"Cos", u"Cot", u"Count", u"Covar_Pop",
    u"Covar_Samp", u"Cume_Dist", u"Current_Database", u"Current_Query", u"Current_Schema", u"Current_Schemas",
    u"Current_Setting", u"CurrVal", u"Cursor_To_Xml", u"Cursor_To_XmlSchema", u"Database_To_Xml",
    u"Database_To_Xml_And_XmlSchema", u"Database_To_XmlSchema", u"Date_Part", u"Date_Trunc", u"Decode",
    u"Degrees", u"Dense_Rank", u"Diameter", u"Div", u"Encode", u"Enum_First", u"Enum_Last", u"Enum_Range",
    u"Every", u"Exp", u"Extract", u"Family", u"First_Value", u"Floor", u"Format", u"Format_Type",
    u"Generate_Series", u"Generate_Subscripts", u"Get_Bit", u"Get_Byte", u"Get_Current_Ts_Config", u"Greatest",
    u"Has_Any_Column_Privilege", u"Has_Column_Privilege", u"Has_Database_Privilege",
    u"Has_Foreign_Data_Wrapper_Privilege", u"Has_Function_Privilege", u"Has_Language_Privilege",
    u"Has_Schema_Privilege", u"Has_Sequence_Privilege", u"Has_Server_Privilege", u"Has_Table_Privilege",
    u"Has_Tablespace_Privilege", u"Height", u"Host", u"Hostmask", u"Inet_Client_Addr", u"Inet_Client_Port",
    u"Inet_Server_Addr", u"Inet_Server_Port", u"InitCap", u"IsClosed", u"IsFinite", u"IsOpen", u"Justify_Days",
    u"Justify_Hours", u"Justify_Interval", u"Lag", u"LastVal", u"Last_value", u"Lead", u"Least", u"Left",
    u"Length", u"Ln", u"Log", u"Lower", u"LPad", u"LSeg", u"LTrim", u"MaskLen", u"Max", u"md5", u"Min", u"Mod",
    u"NetMask", u"Network", u"NextVal", u"Now", u"NPoints", u"Nth_Value", u"NTile", u"NullIf", u"NumNode",
    u"Obj_Description", u"Octet_Length", u"Overlay", u"Path", u"PClose", u"Percent_Rank", u"pg_Advisory_Lock",
    u"pg_Advisory_Lock_Shared", u"pg_Advisory_Unlock", u"pg_Advisory_Unlock_All", u"pg_Advisory_Unlock_Shared",
    u"pg_Advisory_xact_Lock", u"pg_Advisory_xact_Lock_Shared", u"pg_Backend_Pid", u"pg_Cancel_Backend",
    u"pg_Client_Encoding", u"pg_Collation_Is_Visible", u"pg_Column_Size", u"pg_Conf_Load_Time",
    u"pg_Conversion_Is_Visible", u"pg_Create_Restore_Point", u"pg_Current_xlog_Insert_Location",
    u"pg_Current_xlog_Location", u"pg_Database_Size", u"pg_Describe_Object", u"pg_Function_Is_Visible",
    u"pg_Get_ConstraintDef", u"pg_Get_Expr", u"pg_Get_Function_Arguments", u"pg_Get_FunctionDef",
    u"pg_Get_Function_Identity_Arguments", u"pg_Get_Function_Result", u"pg_Get_IndexDef", u"pg_Get_Keywords",
    u"pg_Get_RuleDef", u"pg_Get_Serial_Sequence", u"pg_Get_TriggerDef", u"pg_Get_UserById", u"pg_Get_ViewDef",
    u"pg_Has_Role", u"pg_Indexes_Size", u"pg_Is_In_Recovery", u"pg_Is_Other_Temp_Schema",
    u"pg_Is_xlog_Replay_Paused", u"pg_Last_xact_Replay_Timestamp", u"pg_Last_xlog_Receive_Location",
    u"pg_Last_xlog_Replay_Location", u"pg_Listening_Channels", u"pg_Ls_Dir", u"pg_My_Temp_Schema",
    u"pg_OpClass_Is_Visible", u"pg_Operator_Is_Visible", u"pg_Options_To_Table", u"pg_Postmaster_Start_Time",
    u"pg_Read_Binary_File", u"pg_Read_File", u"pg_Relation_FileNode", u"pg_Relation_FilePath",
    u"pg_Relation_Size", u"pg_Reload_Conf", u"pg_Rotate_Logfile", u"pg_Size_Pretty", u"pg_Sleep",
    u"pg_Start_Backup", u"pg_Stat_File", u"pg_Stop_Backup", u"pg_Switch_xlog", u"pg_Table_Is_Visible",
    u"pg_Table_Size", u"pg_Tablespace_Databases", u"pg_Tablespace_Size", u"pg_Terminate_Backend",
    u"pg_Total_Relation_Size", u"pg_Try_Advisory_Lock", u"pg_Try_Advisory_Lock_Shared",
    u"pg_Try_Advisory_xact_Lock", u"pg_Try_Advisory_xact_Lock_Shared", u"pg_Ts_Config_Is_Visible",
    u"pg_Ts_Dict_Is_Visible", u"pg_Ts_Parser_Is_Visible", u"pg_Ts_Template_Is_Visible", u"pg_Type_Is_Visible",
    u"pg_TypeOf", u"pg_xlogFile_Name", u"pg_xlogFile_Name_Offset", u"pg_xlog_Replay_Pause",
    u"pg_xlog_Replay_Resume", u"Pi", u"PlainTo_TsQuery", u"Point", u"Polygon", u"POpen", u"Position", u"Power",
    u"Query_To_Xml", u"Query_To_Xml_And_XmlSchema", u"Query_To_XmlSchema", u"QueryTree", u"Quote_Ident",
    u"Quote_Literal", u"Quote_Nullable", u"Radians", u"Radius", u"Random", u"Rank", u"Regexp_Matches",
    u"Regexp_Replace", u"Regexp_Split_To_Array", u"Regexp_Split_To_Table", u"Regr_AvgX", u"Regr_AvgY",
    u"Regr_Count", u"Regr_Intercept", u"Regr_r2", u"Regr_Slope", u"Regr_sxx", u"Regr_sxy", u"Regr_syy",
    u"Repeat", u"Replace", u"Reverse", u"Right", u"Round", u"Row_Number", u"RPad", u"RTrim", u"Schema_To_Xml",
    u"Schema_To_Xml_And_XmlSchema", u"Schema_To_XmlSchema", u"Set_Bit", u"Set_Byte", u"Set_Config",
    u"Set_MaskLen", u"SetSeed", u"SetVal", u"SetWeight", u"ShObj_Description", u"Sign", u"Sin", u"Split_Part",
    u"SqRt", u"Statement_Timestamp", u"StdDev", u"StdDev_Pop", u"StdDev_Samp", u"String_Agg",
    u"String_To_Array", u"Strip", u"StrPos", u"Substr", u"Substring", u"Sum", u"Table_To_Xml",
    u"Table_To_Xml_and_XmlSchema", u"Table_To_XmlSchema", u"Tan", u"Text", u"TimeOfDay", u"To_Ascii",
    u"To_Char", u"To_Date", u"To_Hex", u"To_Number", u"To_Timestamp", u"To_TsQuery", u"To_TsVector",
    u"Transaction_Timestamp", u"Translate", u"Trim", u"Trunc", u"Ts_Debug", u"Ts_HeadLine", u"Ts_Lexize",
    u"Ts_Parse", u"Ts_Rank", u"Ts_Rank_Cd", u"Ts_Rewrite", u"Ts_Stat", u"Ts_Token_Type",
    u"TsVector_Update_Trigger", u"TsVector_Update_Trigger_Column", u"txid_Current", u"txid_Current_Snapshot",
    u"txid_Snapshot_XIp", u"txid_Snapshot_XMax", u"txid_Snapshot_XMin", u"txid_Visible_In_Snapshot", u"UnNest",
    u"Upper", u"Variance", u"Var_pop", u"Var_samp", u"Version", u"Width", u"Width_Bucket", u"World", u"XmlAgg",
    u"XmlComment", u"XmlConcat", u"XmlElement", u"XmlExists", u"XmlForest", u"Xml_Is_Well_Formed",
    u"Xml_Is_Well_Formed_Content", u"Xml_Is_Well_Formed_Document", u"XmlPi", u"XmlRoot", u"XPath",
    u"XPath_Exists"};
// clang-format on

TPgSQLSubSelectStatementExtender* LimitsOf(const TSQLSelectStatement* statement)
{
  // The cast accepts the extender of a top statement too, as that class derives from this one.
  // Null covers both a missing statement and one whose extender is of another kind, so callers
  // test a single result.
  return statement ? dynamic_cast<TPgSQLSubSelectStatementExtender*>(statement->Extender()) : nullptr;
}

} // namespace

void StarAggregateNames(TSQLQualifiedNamesList& list)
{
  // Count is the one aggregate that may be written with a star, as in count(*).
  SetNames(list, {"Count"});
}

void Prefixed1ParamAggregateNames(TSQLQualifiedNamesList& list)
{
  // The seven names are given on top of the standard aggregates, which the helper supplies; they
  // are the one-argument aggregates particular to this family.
  SetStandardAggregateNames(
      list, {"Bit_And", "Bit_Or", "Bool_And", "Bool_Or", "Every", "StdDev", "Variance"});
}

void AppendMultiParamAggregateNames(TSQLQualifiedNamesList& list)
{
  // These take more than one argument, such as corr(y, x) or string_agg(value, delimiter), and so
  // are kept apart from the prefixed one-argument list. They are added to what the list already
  // holds, which lets the provider put the inherited names in first.
  AddNames(list, {"Corr", "Covar_Pop", "Covar_Samp", "Regr_AvgX", "Regr_AvgY", "Regr_Count", "Regr_Intercept",
                  "Regr_R2", "Regr_Slope", "Regr_SXX", "Regr_SXY", "Regr_SYY", "String_Agg"});
}

void AppendBuiltinFunctionNames(TSQLQualifiedNamesList& list)
{
  // Each entry is a zero-terminated UTF-16 literal, so fromUtf16 finds its length by itself and
  // the table needs no sizes or end marker. The mixed case is passed on as written.
  for (const char16_t* name : BuiltinFunctions)
    list.AddBuiltin(QString::fromUtf16(name));
}

QStringList UnionOperators()
{
  // The ALL forms are entries of their own, with a single space between the words, so each string
  // is a complete operator.
  return QStringList{QStringLiteral("Union"),     QStringLiteral("Union All"),
                     QStringLiteral("Except"),    QStringLiteral("Except All"),
                     QStringLiteral("Intersect"), QStringLiteral("Intersect All")};
}

bool IsFixedSizeType(const QString& typeName)
{
  // Only types whose length is written after the name are listed, with their long and short
  // spellings as separate entries.
  static const QStringList sized = {QStringLiteral("char"),       QStringLiteral("character"),
                                    QStringLiteral("varchar"),    QStringLiteral("character varying"),
                                    QStringLiteral("bit"),        QStringLiteral("varbit"),
                                    QStringLiteral("bit varying")};
  // An unlisted name counts as fixed: VarChar gives false, integer gives true. The whole text is
  // compared, so the caller must pass the bare type name; varchar(20) matches no entry and would
  // give true.
  return !sized.contains(typeName, Qt::CaseInsensitive);
}

bool GetStatementLimits(const TSQLSelectStatement* statement, QString& offset, QString& count)
{
  // Cleared before the null test, so the caller's variables never keep values from an earlier
  // statement, even when the result is false.
  offset.clear();
  count.clear();
  if (!statement)
    return false;
  // Without the extender both texts stay empty and the result is still true: true means there was
  // a statement to look at, not that it has limits.
  if (const TPgSQLSubSelectStatementExtender* x = LimitsOf(statement)) {
    // Presence is judged by the node, not by its number, so OFFSET 0 gives "0" while no OFFSET
    // gives an empty text.
    if (x->Offset())
      offset = QString::number(x->Offset()->LimitOffset());
    if (x->Limit()) {
      count = QString::number(x->Limit()->LimitCount());
      // A TSQLOffsetLimit is a limit that carries an offset as well. It is read after the separate
      // OFFSET node and so wins over it: a pair of count 10 and offset 5 gives "10" and "5"
      // whatever the other node holds.
      if (const auto* both = dynamic_cast<const TSQLOffsetLimit*>(x->Limit()))
        offset = QString::number(both->LimitOffset());
    }
  }
  return true;
}

std::unique_ptr<TSQLSelectStatement> TransformStatementLimits(const TSQLSelectStatement* statement,
                                                              const QString& offset, const QString& count)
{
  if (!statement)
    return nullptr;
  // Converted first: a text that is no integer raises before anything is built.
  std::unique_ptr<TSQLLimit> limit;
  // An empty text leaves the pointer null, which later removes the limit; "0" is not empty and
  // gives a real LIMIT 0.
  if (!count.isEmpty()) {
    limit = NewNode<TSQLLimit>(statement->Context());
    limit->SetLimitCount(actions::ToInt32(count));
  }
  std::unique_ptr<TSQLOffset> rowOffset;
  if (!offset.isEmpty()) {
    rowOffset = NewNode<TSQLOffset>(statement->Context());
    rowOffset->SetLimitOffset(actions::ToInt32(offset));
  }
  // All changes are made to this copy, which the caller owns; the statement passed in keeps its
  // own limits.
  std::unique_ptr<TSQLSelectStatement> clone = CloneNode(statement, statement->Context());
  clone->RestoreColumnPrefixRecursive(true);
  if (TPgSQLSubSelectStatementExtender* x = LimitsOf(clone.get())) {
    // Both setters run even with null pointers, because null is what removes an old clause. For a
    // statement with LIMIT 5 OFFSET 20, a count of "10" and an empty offset leave just LIMIT 10.
    // An offset held inside an old TSQLOffsetLimit goes as well, since a plain TSQLLimit or null
    // takes that node's place.
    x->SetLimit(std::move(limit));
    x->SetOffset(std::move(rowOffset));
  }
  // Comes last, when the new limit nodes are already in place, so the tree is prepared in its
  // final shape.
  clone->PrepareAndFixupRecursive(nullptr);
  return clone;
}

} // namespace vx::pgsql_family
