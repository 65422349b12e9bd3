/*
 * Holds what is known about a column and the list of an object's columns, fills them from
 * datasets, definitions, other fields or XML, and finds columns by name. Names and expressions
 * given as text are parsed through the SQL context and kept as trees. Most changes are reported
 * through NotifyUpdated, with related ones grouped by InBatchUpdate. The lists of used database
 * objects are copied on write: fields of one context may share them, and a flag on both sides
 * makes the next non-const access take its own copy.
 */
#include "metadata/TvxMetadataField.h"

#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TSQLSelectItem.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/ast/TvxStats.h"
#include "core/builder/TSQLVavezar.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/lang/VxMessages.h"
#include "core/providers/TvxBaseSyntaxProvider.h"
#include "core/utils/VxHelpers.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataXml.h"
#include "metadata/db/TField.h"

namespace vx {

// ---- TvxMetadataField ------------------------------------------------------------

TvxMetadataField::TvxMetadataField(TvxMetadataBase* parentMetadata, TvxBaseSQLContext* sqlContext)
    : TvxMetadataCollectionItemBase(parentMetadata, sqlContext), FName(NewNode<TSQLQualifiedName>(sqlContext))
{
}

TvxMetadataField::~TvxMetadataField()
{
  // Runs in the destructor body, so while the members of this class still exist.
  KillLifeToken();
}

std::unique_ptr<TvxMetadataBase> TvxMetadataField::NewInstance(TvxMetadataBase* parentMetadata,
                                                               TvxBaseSQLContext* sqlContext) const
{
  return std::make_unique<TvxMetadataField>(parentMetadata, sqlContext);
}

TvxMetadataFieldsList* TvxMetadataField::FieldsList() const
{
  // The cast gives null both for a field without a parent and for a parent that is not a fields
  // list; MetadataObject relies on that.
  return dynamic_cast<TvxMetadataFieldsList*>(ParentMetadata());
}

TvxMetadataObject* TvxMetadataField::MetadataObject() const
{
  TvxMetadataFieldsList* list = FieldsList();
  return list ? dynamic_cast<TvxMetadataObject*>(list->ParentMetadata()) : nullptr;
}

void TvxMetadataField::SetName(const TSQLQualifiedName* name)
{
  // Handing back the field's own name does nothing, so an edit made directly through Name() is not
  // reported by calling SetName(Name()) afterwards.
  if (name == FName.get())
    return;
  if (name)
    FName->Assign(name);
  else
    FName->Clear();
  Changed();
}

QString TvxMetadataField::NameStr() const
{
  return FName->GetQualifiedName();
}

QString TvxMetadataField::NameStrNotQuoted() const
{
  return FName->GetQualifiedNameWithoutQuotes();
}

void TvxMetadataField::SetNameStr(const QString& text)
{
  // The comparison is with the quoted form from NameStr, not with NameStrNotQuoted, so the same
  // name written with other quoting is parsed again.
  if (text == NameStr())
    return;
  if (text.isEmpty()) {
    FName->Clear();
  } else {
    // Parsed into a separate name first, so FName is not touched until the text has proved
    // readable.
    std::unique_ptr<TSQLQualifiedName> parsed = SQLContext()->ParseQualifiedNameQuoteIfNeed(text);
    if (!parsed)
      throw EVorlexError(LocalizedMessage(vxRDBadObjectName));
    FName->Assign(parsed.get());
  }
  Changed();
}

void TvxMetadataField::SetNameToken(const TastToken* token)
{
  FName->Clear();
  if (token)
    FName->AddName(CloneNode(token, SQLContext()));
  Changed();
}

TastTokenIdentifier* TvxMetadataField::AltNameId() const
{
  // A const call may create the token here, without any locking. Code that just wants to read uses
  // GetAltName or AltNameCaseSensitive, which test the pointer and create nothing.
  if (!FAltNameId)
    FAltNameId = NewNode<TastTokenIdentifier>(SQLContext());
  return FAltNameId.get();
}

void TvxMetadataField::SetNameAlias(const TSQLAliasExpression* alias)
{
  FName->Clear();
  const TastToken* token = alias ? alias->AliasToken() : nullptr;
  // This branch notifies by itself because no setter is called; the two others leave the
  // notification to the setter they use.
  if (!token)
    Changed();
  else if (dynamic_cast<const TastTokenIdentifier*>(token))
    SetNameToken(token);
  else
    SetNameStr(token->Token());
}

QString TvxMetadataField::GetAltName() const
{
  return FAltNameId ? FAltNameId->Token() : QString();
}

void TvxMetadataField::SetAltName(const QString& value)
{
  // An empty name for a field without the token is already the current state, so no token is made
  // for it. With a token present, the empty text is stored in it and the token stays.
  if (FAltNameId || !value.isEmpty())
    AltNameId()->SetToken(value);
}

bool TvxMetadataField::AltNameCaseSensitive() const
{
  return FAltNameId && FAltNameId->CaseSensitive();
}

void TvxMetadataField::SetAltNameCaseSensitive(bool value)
{
  // False is what a missing token reads as, so it is not a reason to create one.
  if (FAltNameId || value)
    AltNameId()->SetCaseSensitive(value);
}

void TvxMetadataField::SetExpression(const QString& value)
{
  // Equal text keeps the present tree, so pointers taken from ExpressionAST stay valid.
  if (value == FExpression)
    return;
  if (value.isEmpty()) {
    // Text and tree go together: IsVirtualCalculatedField looks at the tree, while the XML output
    // writes the text.
    FExpressionAST.reset();
    FExpression.clear();
    return;
  }
  QStringList errors;
  std::unique_ptr<TSQLExpressionItem> parsed = SQLContext()->ParseExpression(value, &errors);
  // The parser's own messages are preferred, one per line; the general message serves when it
  // failed without giving any.
  if (!parsed)
    throw EVorlexError(errors.isEmpty() ? LocalizedMessage(vxRDBadSelectStatement) : errors.join(u'\n'));
  FExpressionAST = std::move(parsed);
  FExpression = value;
}

namespace {
// A list of this field's own, copied from value in context.
template <class List> std::shared_ptr<List> CopyStats(const List* value, TvxBaseSQLContext* context)
{
  auto copy = std::make_shared<List>(context);
  copy->Assign(value);
  return copy;
}

// The list made this field's own before anyone may change it through the pointer.
template <class List>
List* OwnStats(std::shared_ptr<List>& list, std::atomic<bool>& shared, TvxBaseSQLContext* context)
{
  // Replacing the pointer leaves the other holder's list untouched. Only this field's flag is
  // cleared: when B is copied from A, both are flagged; B's first non-const access copies the list
  // and clears B's flag, while A stays flagged and makes one more copy at its own next non-const
  // access. A pointer obtained before the field was copied still leads to the shared list, so it
  // must be asked for again before changing anything.
  if (list && shared.load(std::memory_order_acquire)) {
    list = CopyStats(list.get(), context);
    shared.store(false, std::memory_order_release);
  }
  return list.get();
}

// A copy of a field in the same context shares the source's list, and both then
// take a copy before changing it; otherwise it copies.
template <class List>
void TakeStats(std::shared_ptr<List>& list, std::atomic<bool>& shared, const std::shared_ptr<List>& source,
               std::atomic<bool>& sourceShared, TvxBaseSQLContext* context)
{
  // A null source also takes this branch: the list becomes null and its flag false. Lists are
  // shared only within one context, since a list is made for a context and would otherwise stay
  // tied to the source's.
  if (!source || source->Context() == context) {
    list = source;
    shared.store(source != nullptr, std::memory_order_release);
    // The source must be flagged too, or its next change would show in this copy. The flags are
    // mutable so that copying from a const field can set them.
    if (source)
      sourceShared.store(true, std::memory_order_release);
  } else {
    list = CopyStats(source.get(), context);
    shared.store(false, std::memory_order_release);
  }
}
} // namespace

TvxStatsObjects* TvxMetadataField::UsedDatabaseObjects()
{
  return OwnStats(FUsedDatabaseObjects, FUsedDatabaseObjectsShared, SQLContext());
}

TvxStatsColumns* TvxMetadataField::UsedDatabaseObjectColumns()
{
  return OwnStats(FUsedDatabaseObjectColumns, FUsedDatabaseObjectColumnsShared, SQLContext());
}

void TvxMetadataField::SetUsedDatabaseObjects(const TvxStatsObjects* value)
{
  // Also true for a list shared with another field: it stays shared and flagged, and no copy is
  // made.
  if (value == FUsedDatabaseObjects.get())
    return;
  FUsedDatabaseObjects = value ? CopyStats(value, SQLContext()) : nullptr;
  // The list was just copied, or is null, so no other field holds it. Leaving the flag set would
  // cost a needless copy at the next non-const access.
  FUsedDatabaseObjectsShared = false;
}

void TvxMetadataField::SetUsedDatabaseObjectColumns(const TvxStatsColumns* value)
{
  if (value == FUsedDatabaseObjectColumns.get())
    return;
  FUsedDatabaseObjectColumns = value ? CopyStats(value, SQLContext()) : nullptr;
  FUsedDatabaseObjectColumnsShared = false;
}

void TvxMetadataField::PrepareStatsCollections()
{
  // An existing list is kept, even a shared one. A newly made list needs no flag change, because
  // the places that set a list to null also set its flag to false.
  if (!FUsedDatabaseObjects)
    FUsedDatabaseObjects = std::make_shared<TvxStatsObjects>(SQLContext());
  if (!FUsedDatabaseObjectColumns)
    FUsedDatabaseObjectColumns = std::make_shared<TvxStatsColumns>(SQLContext());
}

namespace {
// There is no test for an equal value: setting the same one again still notifies. Callers that set
// several properties in a row wrap them in a batch update, as AddField does.
template <class T> void SetAndNotify(TvxMetadataBase& owner, T& field, const T& value)
{
  field = value;
  owner.NotifyUpdated();
}
} // namespace

void TvxMetadataField::SetShortDescription(const QString& value)
{
  SetAndNotify(*this, FShortDescription, value);
}
void TvxMetadataField::SetLongDescription(const QString& value)
{
  SetAndNotify(*this, FLongDescription, value);
}
void TvxMetadataField::SetFieldTypeName(const QString& value)
{
  SetAndNotify(*this, FFieldTypeName, value);
}
void TvxMetadataField::SetFieldType(TFieldType value)
{
  SetAndNotify(*this, FFieldType, value);
}
void TvxMetadataField::SetSize(int value)
{
  SetAndNotify(*this, FSize, value);
}
void TvxMetadataField::SetPrecision(int value)
{
  SetAndNotify(*this, FPrecision, value);
}
void TvxMetadataField::SetScale(int value)
{
  SetAndNotify(*this, FScale, value);
}
void TvxMetadataField::SetPrimaryKey(bool value)
{
  SetAndNotify(*this, FPrimaryKey, value);
}
void TvxMetadataField::SetNullable(bool value)
{
  SetAndNotify(*this, FNullable, value);
}
void TvxMetadataField::SetReadOnly(bool value)
{
  SetAndNotify(*this, FReadOnly, value);
}

QString TvxMetadataField::GetFieldTypeNameAndSize() const
{
  QString result = FFieldTypeName;
  const TvxBaseSyntaxProvider& provider = SQLContext()->RequireSyntaxProvider();
  // Precision wins over size. With precision 10 and scale 0, a variable-precision NUMERIC gives
  // NUMERIC(10,0), the zero scale included. With precision 0 the size is tried instead: size 50 on
  // a VARCHAR that is not of fixed size gives VARCHAR(50). With both at 0, or a fixed-size type,
  // the bare name is returned.
  if (FPrecision != 0 && provider.IsVariablePrecisionType(FFieldTypeName))
    result += u'(' + QString::number(FPrecision) + u',' + QString::number(FScale) + u')';
  else if (FSize != 0 && !FFieldTypeName.isEmpty() && !provider.IsFixedSizeType(FFieldTypeName))
    result += u'(' + QString::number(FSize) + u')';
  return result;
}

void TvxMetadataField::Assign(const TPersistent* source)
{
  // The batch spans the base assignment and the copying of the members, which are written directly
  // rather than through their notifying setters; the single NotifyUpdated at the end stands for
  // all of them.
  InBatchUpdate(*this, [&] {
    TvxMetadataCollectionItemBase::Assign(source);
    auto* other = AssignSourceAs<TvxMetadataField>(this, source);
    // A source of another kind has given what the base class takes from it, and a field assigned
    // to itself has nothing to copy.
    if (!other || other == this)
      return;
    TakeStats(FUsedDatabaseObjects, FUsedDatabaseObjectsShared, other->FUsedDatabaseObjects,
              other->FUsedDatabaseObjectsShared, SQLContext());
    TakeStats(FUsedDatabaseObjectColumns, FUsedDatabaseObjectColumnsShared, other->FUsedDatabaseObjectColumns,
              other->FUsedDatabaseObjectColumnsShared, SQLContext());
    FName->Assign(other->FName.get());
    FFieldTypeName = other->FFieldTypeName;
    FFieldType = other->FFieldType;
    FSize = other->FSize;
    FPrecision = other->FPrecision;
    FScale = other->FScale;
    FPrimaryKey = other->FPrimaryKey;
    FNullable = other->FNullable;
    FReadOnly = other->FReadOnly;
    FShortDescription = other->FShortDescription;
    FLongDescription = other->FLongDescription;
    // The token is dropped when the source has none, so that an old display name does not survive
    // the assignment.
    if (other->FAltNameId)
      AltNameId()->Assign(other->FAltNameId.get());
    else
      FAltNameId.reset();
    FExpression = other->FExpression;
    // The tree is cloned instead of going through SetExpression, which would parse the text again
    // and could raise an error.
    FExpressionAST = CloneNode(other->FExpressionAST.get(), SQLContext());
    NotifyUpdated();
  });
}

void TvxMetadataField::AssignDataAccessName(const QString& name)
{
  const TvxBaseSyntaxProvider* provider = SQLContext() ? SQLContext()->SyntaxProvider() : nullptr;
  auto qualified = NewNode<TSQLQualifiedName>(SQLContext());
  // The name is added as it stands, without parsing: a result column called "a.b" stays one part
  // instead of becoming a qualified name. Nothing is notified here; both callers do so once they
  // have set the rest.
  qualified->AddName(name, provider && provider->IsIdentifiersCaseSensitive());
  FName->Assign(qualified.get());
}

void TvxMetadataField::AssignFromField(const TField& source)
{
  InBatchUpdate(*this, [&] {
    AssignDataAccessName(source.FieldName());
    // Precision, scale, type name, primary key and descriptions are not read from the dataset
    // field and keep their earlier values.
    FFieldType = source.DataType();
    FSize = source.Size();
    FNullable = !source.Required();
    FReadOnly = source.ReadOnly();
    NotifyUpdated();
  });
}

void TvxMetadataField::AssignFromFieldDef(const TFieldDef& source)
{
  InBatchUpdate(*this, [&] {
    AssignDataAccessName(source.Name);
    FFieldType = source.DataType;
    FSize = source.Size;
    // Unlike a dataset field, a definition also supplies the precision; the scale still keeps its
    // earlier value.
    FPrecision = source.Precision;
    FNullable = !source.Required;
    FReadOnly = source.ReadOnly;
    NotifyUpdated();
  });
}

TvxXmlNode TvxMetadataField::GetXMLNode(TvxXmlNode parent, const QString& nodeName) const
{
  TvxXmlNode element = TvxMetadataCollectionItemBase::GetXMLNode(parent, nodeName);
  using namespace metadata_xml;
  WriteQualifiedName(element, "name", *FName);
  // From here on, apart from the type, a property is written only when it differs from the value
  // LoadFromXMLNode resets to. A default changed in one method must change in the other, or files
  // will read back wrongly.
  if (IsVirtualCalculatedField())
    WriteText(element, "expression", FExpression);
  if (!FFieldTypeName.isEmpty())
    WriteText(element, "type_name", FFieldTypeName);
  WriteInt(element, "type", int(FFieldType)).Native().append_attribute("platform").set_value("delphi");
  if (FSize != 0)
    WriteInt(element, "size", FSize);
  if (FPrecision != 0)
    WriteInt(element, "precision", FPrecision);
  if (FScale != 0)
    WriteInt(element, "scale", FScale);
  if (FPrimaryKey)
    WriteText(element, "primary_key", QStringLiteral("1"));
  // Nullable starts as true on loading, so false is the value that has to be written.
  if (!FNullable)
    WriteText(element, "nullable", QStringLiteral("0"));
  if (FReadOnly)
    WriteText(element, "readonly", QStringLiteral("1"));
  if (!GetAltName().isEmpty())
    WriteText(element, "alt_name", GetAltName());
  if (AltNameCaseSensitive())
    WriteText(element, "alt_name_case_sens", QStringLiteral("1"));
  if (!FShortDescription.isEmpty())
    WriteText(element, "descr", FShortDescription);
  if (!FLongDescription.isEmpty())
    WriteText(element, "long_descr", FLongDescription);
  return element;
}

void TvxMetadataField::LoadFromXMLNode(TvxXmlNode element)
{
  using namespace metadata_xml;
  InBatchUpdate(*this, [&] {
    // Elements may be absent because defaults are not written, so everything they could carry is
    // reset first; otherwise a reused field would keep old values. SetExpression clears the text
    // and the tree together.
    FName->Clear();
    SetExpression(QString());
    FFieldType = TFieldType::ftUnknown;
    FFieldTypeName.clear();
    FSize = FPrecision = FScale = 0;
    FPrimaryKey = false;
    FNullable = true;
    FReadOnly = false;
    FShortDescription.clear();
    FLongDescription.clear();
    FAltNameId.reset();
    for (TvxXmlNode child = element.FirstChild(); child; child = child.NextSibling()) {
      if (!child.IsElement())
        continue;
      auto is = [&child](const char* name) { return IsNamed(child, name); };
      // The name and the type have readers of their own; the other elements are read as one plain
      // value. An element whose name is not known is skipped, and one without a readable value
      // leaves the default.
      if (is("name")) {
        ReadQualifiedName(child, *FName);
      } else if (is("type")) {
        // A type that cannot be read leaves ftUnknown from the reset.
        if (auto type = ReadFieldType(child))
          FFieldType = *type;
      } else if (auto value = ReadValue(child)) {
        // A text that does not parse raises out of the load, and the elements read before it stay
        // applied.
        if (is("expression"))
          SetExpression(*value);
        else if (is("type_name"))
          FFieldTypeName = *value;
        else if (is("size"))
          FSize = ToInt(*value);
        else if (is("precision"))
          FPrecision = ToInt(*value);
        else if (is("scale"))
          FScale = ToInt(*value);
        else if (is("primary_key"))
          FPrimaryKey = ToBool(*value);
        else if (is("nullable"))
          FNullable = ToBool(*value);
        else if (is("readonly"))
          FReadOnly = ToBool(*value);
        else if (is("descr"))
          FShortDescription = *value;
        else if (is("long_descr"))
          FLongDescription = *value;
        else if (is("alt_name"))
          SetAltName(*value);
        else if (is("alt_name_case_sens"))
          SetAltNameCaseSensitive(ToBool(*value));
      }
    }
    // No notification of its own: the list that reads its fields reports the
    // change once, and a per-field one costs every field of a large file.
  });
}

// ---- TvxMetadataFieldsList -------------------------------------------------------

std::unique_ptr<TvxMetadataBase> TvxMetadataFieldsList::NewInstance(TvxMetadataBase* parentMetadata,
                                                                    TvxBaseSQLContext* sqlContext) const
{
  return std::make_unique<TvxMetadataFieldsList>(parentMetadata, sqlContext);
}

TvxMetadataField* TvxMetadataFieldsList::Add()
{
  TvxMetadataField* field = TvxMetadataCollection::Add();
  // Set after the base call, so a failed Add does not mark the list as loaded. The overloads of
  // AddField reach this through Add.
  FLoaded = true;
  return field;
}

TvxMetadataField* TvxMetadataFieldsList::Insert(int index)
{
  TvxMetadataField* field = TvxMetadataCollection::Insert(index);
  FLoaded = true;
  return field;
}

TvxMetadataField* TvxMetadataFieldsList::AddField(const TSQLQualifiedName* name, TFieldType fieldType,
                                                  int size, bool nullable, bool readOnly,
                                                  const QString& shortDescription,
                                                  const QString& longDescription, const QString& altName)
{
  // Two batches are nested: the outer one covers the new item in the list, the inner one the
  // notifying setters of the field. SetAltName sends no notification itself.
  return InBatchUpdate(*this, [&] {
    TvxMetadataField* field = Add();
    InBatchUpdate(*field, [&] {
      field->SetName(name);
      field->SetFieldType(fieldType);
      field->SetSize(size);
      field->SetNullable(nullable);
      field->SetReadOnly(readOnly);
      field->SetShortDescription(shortDescription);
      field->SetLongDescription(longDescription);
      field->SetAltName(altName);
    });
    return field;
  });
}

TvxMetadataField* TvxMetadataFieldsList::AddField(const QString& text)
{
  // The name is parsed before anything is added, so unreadable text leaves the list without a
  // half-made field.
  std::unique_ptr<TSQLQualifiedName> name = SQLContext()->ParseQualifiedNameQuoteIfNeed(text);
  if (!name)
    throw EVorlexError(LocalizedMessage(vxRDBadObjectName));
  return AddField(name.get(), TFieldType::ftUnknown, 0, true, false, QString(), QString(), QString());
}

TvxMetadataField* TvxMetadataFieldsList::AddField(const TastToken* token)
{
  auto name = NewNode<TSQLQualifiedName>(SQLContext());
  // The identifier is cloned rather than rebuilt from its text, so it keeps its own properties. A
  // string literal 'Total' becomes the identifier Total, with false marking it as not
  // case-sensitive. For a null token no part is added, and the field gets an empty name.
  if (auto* identifier = dynamic_cast<const TastTokenIdentifier*>(token))
    name->AddName(CloneNode(identifier, SQLContext()));
  else if (dynamic_cast<const TastTokenString*>(token))
    name->AddName(SQLUnquoteString(token->Token()), false);
  else if (token)
    name->AddName(token->Token(), false);
  return AddField(name.get(), TFieldType::ftUnknown, 0, true, false, QString(), QString(), QString());
}

TvxMetadataField* TvxMetadataFieldsList::AddField(const TField& field)
{
  // The field is added first and filled afterwards; the batch on the list covers both steps.
  return InBatchUpdate(*this, [&] {
    TvxMetadataField* result = Add();
    result->AssignFromField(field);
    return result;
  });
}

TvxMetadataField* TvxMetadataFieldsList::AddField(const TFieldDef& def)
{
  return InBatchUpdate(*this, [&] {
    TvxMetadataField* result = Add();
    result->AssignFromFieldDef(def);
    return result;
  });
}

namespace {
// The only part of a one-part name, else null.
const TastToken* SinglePart(const TSQLQualifiedName* name)
{
  // Names with no part or with several give null, so the searches by token or identifier pass over
  // them: a field named T.ID is not found by the token ID. The search by qualified name has no
  // such limit.
  return name->GetCount() == 1 ? name->GetItems(0) : nullptr;
}
} // namespace

int TvxMetadataFieldsList::FindFieldByName(const TastToken* token) const
{
  for (int i = 0; i < Count(); ++i)
    if (const TastToken* part = SinglePart(Items(i)->Name());
        part && SQLContext()->CompareTokens(part, token) == 0)
      return i;
  return -1;
}

int TvxMetadataFieldsList::FindFieldByName(const TastTokenIdentifier* identifier) const
{
  for (int i = 0; i < Count(); ++i) {
    // The cast of a null part is null too, so one test below rejects both names of several parts
    // and parts that are not identifiers.
    auto* part = dynamic_cast<const TastTokenIdentifier*>(SinglePart(Items(i)->Name()));
    if (part && SQLContext()->IsIdentifiersEqual(part, identifier))
      return i;
  }
  return -1;
}

int TvxMetadataFieldsList::FindFieldByName(const TSQLQualifiedName* name) const
{
  for (int i = 0; i < Count(); ++i)
    if (SQLContext()->IsQualifiedNamesEqual(Items(i)->Name(), name))
      return i;
  return -1;
}

int TvxMetadataFieldsList::FindFieldByName(const QString& text) const
{
  // With a dialect the text is parsed once and then compared by the context's rules. Text that
  // does not read as a name means "not found" here, whereas AddField raises an error for it.
  if (SQLContext()->SyntaxProvider()) {
    std::unique_ptr<TSQLQualifiedName> parsed = SQLContext()->ParseQualifiedNameQuoteIfNeed(text);
    if (!parsed)
      return -1;
    for (int i = 0; i < Count(); ++i)
      if (SQLContext()->IsQualifiedNamesEqual(parsed.get(), Items(i)->Name()))
        return i;
    return -1;
  }
  // Without a dialect both sides are put in upper case, so "id" finds a field whose single part is
  // "ID".
  const QString wanted = text.toUpper();
  for (int i = 0; i < Count(); ++i)
    if (const TastToken* part = SinglePart(Items(i)->Name()); part && part->Token().toUpper() == wanted)
      return i;
  return -1;
}

void TvxMetadataFieldsList::Assign(const TPersistent* source)
{
  InBatchUpdate(*this, [&] {
    TvxMetadataCollection::Assign(source);
    if (auto* other = AssignSourceAs<TvxMetadataFieldsList>(this, source)) {
      // Taken after the collection's assignment, because adding items through Add sets FLoaded and
      // the source's value must win. A source that is loaded but empty thus gives a loaded, empty
      // copy.
      FLoaded = other->FLoaded;
      NotifyUpdated();
    }
  });
}

QString TvxMetadataFieldsList::GetXMLItemName() const
{
  return QStringLiteral("field");
}

void TvxMetadataFieldsList::LoadFromXMLNode(TvxXmlNode element)
{
  TvxMetadataCollection::LoadFromXMLNode(element);
  // This can also turn the flag off: an element without fields leaves the list unloaded, even if
  // it was loaded before. A loaded but empty list therefore does not keep its flag through XML.
  FLoaded = Count() > 0;
}

} // namespace vx
