#pragma once

// The product messages: every key of the "Vorlex" section with its built-in English text,
// which is shown while no language is current or the current one lacks the key.
// X(key, default). The built-in English language file must hold exactly these keys with
// these texts (a test checks it): add a new key here and to resources/languages/ENGLISH.LNG.
// clang-format off
#define VX_PRODUCT_MESSAGES(X) \
  X(vxRDBadObjectName, u"Invalid object name") \
  X(vxRDBadFieldName, u"Invalid field name: %s") \
  X(vxRDBadSelectStatement, u"Invalid SELECT statement.") \
  X(vxRDNotSelectStatement, u"Not a SELECT SQL statement.") \
  X(vxRDBadSelectItem, u"Invalid select item") \
  X(vxRDBadFromObjectExpression, u"Invalid FROM object expression") \
  X(vxRDUnexpectedToken, u" Unexpected token \"%s\"") \
  X(vxRDUnexpectedTokenAt, u" Unexpected token \"%0:s\" at line %1:d, pos %2:d") \
  X(vxRDUnknownObjectName, u"Unknown object name: ") \
  X(vxRDCantSelectExpression, u"This expression is not selectable") \
  X(vxRDNoSyntaxProvider, u"Syntax provider is not specified") \
  X(vxRDNoMetadataProvider, u"Metadata provider is not specified") \
  X(vxRDNoConnectionObject, u"Connection object is not specified (property %s is not assigned)") \
  X(vxRDNoTransactionObject, u"Transaction object is not specified (property %s is not assigned)") \
  X(vxRDDialectDontSupportDatabases, u"The server doesn't support queries with objects from different databases.") \
  X(vxRDDialectDontSupportSchemas, u"The server doesn't support schemas.") \
  X(vxRDDialectDontSupportUnions, u"The server doesn't support unions.") \
  X(vxRDDialectDontSupportUnionsBrackets, u"The server doesn't support brackets in unions.") \
  X(vxRDDialectDontSupportUnionsBracketsInSubDader, u"The server doesn't support brackets in unions in sub-queries.") \
  X(vxRDDialectDontSupportUnionsInSubQueries, u"The server doesn't support unions in sub-queries.") \
  X(vxRDBadExpression, u"\"%s\" is not valid expression") \
  X(vxRDMetadataProviderCantExecSQL, u"Executing SQL queries is not supported by this metadata provider.") \
  X(vxRDMetaProviderCantLoadMetadata, u"Automatic loading of metadata is not supported by this metadata provider") \
  X(vxRDMetaProviderCantLoadMetadataForDatabase, u"Automatic loading of metadata is not supported for database %s by this metadata provider") \
  X(vxRDTransformerStateTooDeep, u"Invalid transformer state: filter groups are nested deeper than %d levels.") \
  X(vxRDUnionButtonCaption, u"Q") \
  X(vxRDMetadataTreeCurrentDatabase, u"(current database)") \
  X(vxRDMetadataTreeLoading, u"Loading...") \
  X(vxRDCheckAll, u"Check all") \
  X(vxRDUncheckAll, u"Uncheck all") \
  X(vxRDRemove, u"Remove") \
  X(vxRDEdit, u"Properties...") \
  X(vxRDSwitchToDerivedTable, u"Switch to derived table") \
  X(vxRDAftofitHeight, u"Autofit Object Height") \
  X(vxRDAbout, u"About Vorlex...") \
  X(vxRDMainDader, u"Main") \
  X(vxRDInsertSubDader, u"Insert Sub-Dader") \
  X(vxMoveLeft, u"Move Left") \
  X(vxMoveRight, u"Move Right") \
  X(vxAddObject, u"Add Object") \
  X(vxAddSubDader, u"Add Derived Table") \
  X(vxAddCTE, u"Add Common Table Expression") \
  X(vxAddNewCTE, u"Add New Common Table Expression") \
  X(vxUnionSubMenu, u"Union") \
  X(vxRDNewUnionSubDader, u"New Union Sub-Dader") \
  X(vxRDCopyToNewUnionSubDader, u"Copy Union Sub-Dader") \
  X(vxRDEncloseInBrackets, u"Enclose In Brackets") \
  X(vxRDRemoveBrackets, u"Remove Brackets") \
  X(vxRDSelectAllRowsFrom, u"Select all rows from %s") \
  X(vxRDGCSelect, u"Output") \
  X(vxRDGCExpression, u"Expression") \
  X(vxRDGCAlias, u"Alias") \
  X(vxRDGCSortType, u"Sort Type") \
  X(vxRDGCSortOrder, u"Sort Order") \
  X(vxRDGCGrouping, u"Grouping") \
  X(vxRDGCGroupBy, u"Group By") \
  X(vxRDGCAggregate, u"Aggregate") \
  X(vxRDGCCriteriaType, u"Criteria for") \
  X(vxRDGCCriteria, u"Criteria") \
  X(vxRDGCOr, u"Or...") \
  X(vxRDSortTypeAscending, u"Ascending") \
  X(vxRDSortTypeDescending, u"Descending") \
  X(vxRDConditionsTypeWhere, u"For values") \
  X(vxRDConditionsTypeHaving, u"For groups") \
  X(vxRDMoveUp, u"Move Up") \
  X(vxRDMoveDown, u"Move Down") \
  X(vxRDRemoveItem, u"Delete Item") \
  X(vxRDInsertEmtyItem, u"Insert Empty Item") \
  X(vxRDEditSubMenu, u"Edit") \
  X(vxRDCut, u"Cut") \
  X(vxRDCopy, u"Copy") \
  X(vxRDPaste, u"Paste") \
  X(vxRDSelectAll, u"Select All") \
  X(vxRDAllObjects, u"(All objects)") \
  X(vxRDErrorUnknownError, u"Unknown error") \
  X(vxRDErrorExecDader, u"Error executing query:\r%0:s\rMessage:\r%1:s") \
  X(vxRDErrorBadXML, u"Error parsing XML: %s") \
  X(vxRDErrorBadXMLTagNotFound, u"Bad XML file: tag \"%s\" not found.") \
  X(vxRDClearMetadataContainer, u"Clear Metadata Container?") \
  X(vxRDObjectTypeTable, u"Table") \
  X(vxRDObjectTypeView, u"View") \
  X(vxRDObjectTypeProcedure, u"Procedure") \
  X(vxRDObjectTypeSynonym, u"Synonym") \
  X(vxRDObjectTypeUnknown, u"Unknown") \
  X(vxRDFields, u"Fields") \
  X(vxRDRelations, u"Relations") \
  X(vxRDCteRemoveConfirm, u"Are you sure you want to delete this common table expression?") \
  X(vxRDCteRenameCaption, u"Rename CTE") \
  X(vxRDCteRenameEnterNewName, u"Enter new common table expression (CTE) name:") \
  X(vxRDCteRenameNewNameCannotBeEmpty, u"New common table expression name cannot be empty") \
  X(vxRDCteRenameNewNameConflict, u"Name %s conflicts with names already used in the query") \
  X(vxRDName, u"Name") \
  X(vxRDDescription, u"Description") \
  X(vxRDColumnNameAlreadyUsed, u"The column with same name already exists in the current sub-query.") \
  X(vxRDDeletingAliasCauseConflict, u"Deleting an alias has led to duplicated column names in the current sub-query.") \
  X(vxRDSelectingExpressionCauseConflict, u"Adding this expression has led to duplicated column names in the current sub-query.") \
  X(vxRDOrderByNotAccepted, u"The server doesn't accept ORDER BY in this SELECT.") \
  X(vxRDCantHideGroupingConstant, u"This column can't be hidden: GROUP BY names it by its alias and by nothing else, and a literal written there instead is not read as the same key.") \
  X(vxRDDeleteCTE, u"Delete CTE") \
  X(vxRDRenameCTE, u"Rename CTE...") \
  X(vxRDAddLinkedObject, u"Add Linked object") \
  X(vxRDExpressionVavezar, u"Build expression...") \
  X(vxRDTextEditorUndoCaption, u"Undo") \
  X(vxRDTextEditorUndoHint, u"Undo the last change") \
  X(vxRDTextEditorRedoCaption, u"Redo") \
  X(vxRDTextEditorRedoHint, u"Redo the last undone change") \
  X(vxRDTextEditorCutCaption, u"Cut") \
  X(vxRDTextEditorCutHint, u"Cut the selection to the clipboard") \
  X(vxRDTextEditorCopyCaption, u"Copy") \
  X(vxRDTextEditorCopyHint, u"Copy the selection to the clipboard") \
  X(vxRDTextEditorPasteCaption, u"Paste") \
  X(vxRDTextEditorPasteHint, u"Paste text from the clipboard") \
  X(vxRDTextEditorSelectAllCaption, u"Select All") \
  X(vxRDTextEditorSelectAllHint, u"Select all text") \
  X(vxRDTextEditorFindCaption, u"Find...") \
  X(vxRDTextEditorFindHint, u"Find text") \
  X(vxRDTextEditorReplaceCaption, u"Replace...") \
  X(vxRDTextEditorReplaceHint, u"Replace text") \
  X(vxRDTextEditorSearchAgainCaption, u"Search Again") \
  X(vxRDTextEditorSearchAgainHint, u"Find the next occurrence") \
  X(vxRDTextEditorIndentCaption, u"Indent") \
  X(vxRDTextEditorIndentHint, u"Indent the selected lines") \
  X(vxRDTextEditorUnindentCaption, u"Unindent") \
  X(vxRDTextEditorUnindentHint, u"Unindent the selected lines") \
  X(vxRDTextEditorCommentCaption, u"Comment") \
  X(vxRDTextEditorCommentHint, u"Comment out the selected lines") \
  X(vxRDTextEditorUncommentCaption, u"Uncomment") \
  X(vxRDTextEditorUncommentHint, u"Uncomment the selected lines") \
  X(vxRDTextEditorMakeUpperCaption, u"Upper Case") \
  X(vxRDTextEditorMakeUpperHint, u"Convert the selection to upper case") \
  X(vxRDTextEditorMakeLowerCaption, u"Lower Case") \
  X(vxRDTextEditorMakeLowerHint, u"Convert the selection to lower case") \
  X(vxRDSqlMustBeSimpleSelect, u"SQL query must be single SELECT statement") \
  X(vxRDNoLinkedObjects, u"No linked objects") \
  X(vxRDNestingTooDeep, u"The statement is nested too deeply.") \
  X(vxRDStatementTooComplex, u"The statement is too complex to parse.") \
  X(vxRDTextTooLong, u"The SQL text is too long.") \
  X(vxRDFieldsListBadCollapseExpandButtonLocation, u"TvxFieldsListOptions.CollapseExpandButtonLocation: the only valid values are alTop and alBottom") \
  X(vxRDButtonOk, u"OK") \
  X(vxRDButtonCancel, u"Cancel") \
  X(vxRDDaderPropsCaption, u"Dader Properties") \
  X(vxRDDaderPropsSelectType, u"SELECT Type") \
  X(vxRDDaderPropsDefault, u"Default") \
  X(vxRDDaderPropsGeneral, u"General") \
  X(vxRDDaderPropsIntoClause, u"INTO Clause") \
  X(vxRDDaderPropsOptions, u"Options") \
  X(vxRDDaderPropsCacheOption, u"Cache Option:") \
  X(vxRDBadInteger, u"'%s' is not a valid integer value") \
  X(vxRDNegativeRowCount, u"'%s' is not a valid number of rows: it must not be negative") \
  X(vxRDStructureUnions, u"UNIONS") \
  X(vxRDStructureFields, u"FIELDS") \
  X(vxRDStructureFrom, u"FROM")
// clang-format on
