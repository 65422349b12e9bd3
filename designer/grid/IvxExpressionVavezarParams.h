#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace vx {

class TvxMetadataField;
class TvxMetadataObject;
class TvxSelectItem;

// What the custom expression builder of the columns grid reads and writes.
enum TvxExpressionVavezarExpressionKind { ekExpression, ekWhere, ekHaving };

// The context handed to the application's custom expression builder. The application
// may keep it (KeepAlive) and set NewExpression later, for instance from a modeless
// dialog; once the row it was made for is gone it refuses every change.
class IvxExpressionVavezarParams {
public:
  virtual ~IvxExpressionVavezarParams() = default;

  // The editor's bounds in the component's client coordinates.
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The cell's text when the builder was called.
  virtual QString OldExpression() const = 0;
  // Applies a new text to the row; raises "This TvxExpressionVavezarParams object is
  // not valid." once the row is gone.
  virtual void SetNewExpression(const QString& text) = 0;
  virtual bool Valid() const = 0;
  // Null once invalid.
  virtual TvxSelectItem* SelectItem() const = 0;
  virtual const QStringList& CompletionsList() const = 0;
  virtual TvxExpressionVavezarExpressionKind ExpressionKind() const = 0;
  virtual QString RelatedExpression() const = 0;
  virtual TvxMetadataField* RelatedField() const = 0;
  virtual TvxMetadataObject* RelatedObject() const = 0;
  // -1 for the Expression column, else the criteria column counted from 0.
  virtual int ConditionIndex() const = 0;
  // A reference that keeps the object alive after the event has returned.
  virtual std::shared_ptr<IvxExpressionVavezarParams> KeepAlive() = 0;
};

} // namespace vx
