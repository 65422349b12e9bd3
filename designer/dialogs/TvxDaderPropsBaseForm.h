#pragma once

#include "core/ast/TastNode.h"
#include "designer/dialogs/TvxRDPropertiesForm.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;

namespace vx {

class TSQLLimit;
class TSQLSubDaderSelectExpression;
class TSQLSubSelectStatement;
class TvxBaseSyntaxProvider;
class TvxSubDader;
class TvxUnionSubDader;

// What the query-properties dialogs of the dialects share: the union member being
// edited with its SELECT node and its query's statement node, the SELECT mode
// group, the LIMIT and OFFSET row with its number checks, and the dialog frame. A
// dialect's dialog adds its own option widgets and the nodes they edit.
class TvxDaderPropsBaseForm : public TvxRDPropertiesForm {
  Q_OBJECT
public:
  explicit TvxDaderPropsBaseForm(QWidget* parent = nullptr);

  QRadioButton* DefaultButton() const { return FNone; }
  QRadioButton* DistinctButton() const { return FDistinct; }
  QRadioButton* AllButton() const { return FAll; }
  // Null in a dialog without the LIMIT row.
  QCheckBox* LimitBox() const { return FLimitBox; }
  QLineEdit* LimitEdit() const { return FLimitEdit; }
  QCheckBox* OffsetBox() const { return FOffsetBox; }
  QLineEdit* OffsetEdit() const { return FOffsetEdit; }

  // The number a LIMIT or OFFSET edit holds; raises EConvertError for a text that is no
  // 32-bit decimal integer, or is negative (no server takes a negative row count).
  static int RowCountOf(const QLineEdit* edit);

protected:
  // The group box "gbSelectType" with rbNone "Default", rbDistinct and rbAll.
  QGroupBox* CreateSelectTypeGroup(QWidget* parent, const QString& title);
  // The row of cbLimit, eLimit, cbOffset and eOffset. With offsetNeedsLimit the OFFSET
  // box is usable only while LIMIT is ticked (an offset written inside LIMIT).
  QGroupBox* CreateLimitGroup(QWidget* parent, bool offsetNeedsLimit);
  // A named panel whose layout keeps its contents at the given margin.
  static QWidget* NewMarginPanel(QWidget* parent, const QString& name, int margin);
  // An expression as an edit shows it (written by its context's expression builder);
  // empty for none.
  static QString ExpressionText(TastNode* expression);
  // The one-page form the dialects share: a column holding the SELECT-type panel
  // "pSelectType" and, with withLimit, the LIMIT row panel "pTop". A dialect adds its own
  // panels to the column, then calls FinishPage.
  QVBoxLayout* CreatePage(const QString& selectTitle, bool withLimit, bool offsetNeedsLimit = false);
  // Stretch, the OK/Cancel panel and the localizer of the shared captions.
  void FinishPage(QVBoxLayout* page);

  // Takes the references below and shows the SELECT mode.
  void LoadProps() override;
  // Checks the LIMIT and OFFSET numbers that will be saved.
  void CheckCanClose() override;
  // Writes the SELECT mode.
  void SaveProps() override;

  TvxUnionSubDader* UnionSubDader() const { return FUnionSubDader; }
  TSQLSubDaderSelectExpression* SelectAST() const { return FSelect; }
  // The statement of the query the member belongs to (LIMIT of the whole union).
  TSQLSubSelectStatement* StatementAST() const { return FStatement; }
  // The extenders the dialect put on those nodes, or null when they are of another class.
  template <class T> T* SelectExtender() const { return dynamic_cast<T*>(SelectExtenderBase()); }
  template <class T> T* StatementExtender() const { return dynamic_cast<T*>(StatementExtenderBase()); }
  // The context's syntax provider, or the one an auto-detecting provider has detected.
  TvxBaseSyntaxProvider* EffectiveSyntaxProvider() const;

  // A LIMIT node that writes its offset in one of two forms (LIMIT o, c or LIMIT c
  // OFFSET o) or none: ticks and fills the LIMIT row. Without an offset, the offset
  // edit keeps its text unless clearOffsetText says otherwise.
  void LoadLimitNode(const TSQLLimit* limit, bool clearOffsetText);
  // The LIMIT node the row describes, keeping limit's written form where it still fits.
  std::unique_ptr<TSQLLimit> SaveLimitNode(std::unique_ptr<TSQLLimit> limit) const;
  // The enabling rules of the LIMIT row (LIMIT's click rule, then OFFSET's).
  void UpdateLimitControls();

  // The height the visible panels need, keeping the designed width unless the texts
  // need more.
  void FitHeight();
  // Ticks or clears a box and runs the rule its clicks run.
  static void SetChecked(QCheckBox* box, bool checked);

private:
  TastExtender* SelectExtenderBase() const;
  TastExtender* StatementExtenderBase() const;

  TvxUnionSubDader* FUnionSubDader = nullptr;
  TSQLSubDaderSelectExpression* FSelect = nullptr;
  TSQLSubSelectStatement* FStatement = nullptr;
  QRadioButton* FNone = nullptr;
  QRadioButton* FDistinct = nullptr;
  QRadioButton* FAll = nullptr;
  QCheckBox* FLimitBox = nullptr;
  QLineEdit* FLimitEdit = nullptr;
  QCheckBox* FOffsetBox = nullptr;
  QLineEdit* FOffsetEdit = nullptr;
  bool FOffsetNeedsLimit = false;
};

} // namespace vx
