#pragma once

#include "core/ast/TSQLSelectStatement.h"
#include "model/TVorlexControlOwner.h"
#include "model/engine/DaderEngine.h"

#include <QString>
#include <QStringList>

namespace vx::test {

// A model object that records its deliveries in a shared log and builds a small result
// tree on demand.
class TRecordingOwner : public TVorlexControlOwner {
public:
  TRecordingOwner(const QString& name, QStringList& log, TVorlexControlOwner* owner,
                  TVorlexControlOwner* updateParent, DaderEngine* engine, int controls = 0)
      : TVorlexControlOwner(owner, updateParent, engine), FName(name), FLog(log), FControlsCount(controls)
  {
  }
  ~TRecordingOwner() override
  {
    BeforeDestruction();
    FLog << QStringLiteral("free ") + FName;
  }

  const QString& Name() const { return FName; }
  int Deliveries() const { return FDeliveries; }
  int TreesBuilt() const { return FTreesBuilt; }
  bool BuildsTree = true;

  // Geometry that a window keeps here while it does not exist.
  int Left = 0, Top = 0, Width = 0, Height = 0;

  int GetControlsCount() const override { return FControlsCount; }

protected:
  void DoSQLUpdated() override
  {
    ++FDeliveries;
    FLog << FName;
  }
  std::unique_ptr<TastNode> CreateResultAST() override
  {
    if (!BuildsTree)
      return nullptr;
    ++FTreesBuilt;
    return NewNode<TSQLSelectStatement>(SQLContext());
  }

private:
  QString FName;
  QStringList& FLog;
  int FControlsCount;
  int FDeliveries = 0;
  int FTreesBuilt = 0;
};

} // namespace vx::test
