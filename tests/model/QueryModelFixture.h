#pragma once

#include "VxTestSupport.h"

#include "core/context/TvxBaseSQLContext.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "model/IvxUserInteraction.h"
#include "model/TvxSubDader.h"
#include "model/TvxUnionSubDader.h"
#include "model/engine/DaderEngine.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace vx::test {

// Dialog answers given in advance; every question is recorded.
class TScriptedInteraction : public IvxUserInteraction {
public:
  // Answers to InputText, in order; with none left the input is cancelled.
  QStringList Inputs;
  bool ConfirmAnswer = true;
  QStringList Asked;

  bool EditProperties(TVorlexControlOwner&, const QString&, TPosition) override { return false; }
  std::optional<QString> InputText(const QString& caption, const QString&, const QString& value) override
  {
    Asked << caption + QStringLiteral(": ") + value;
    if (Inputs.isEmpty())
      return std::nullopt;
    return Inputs.takeFirst();
  }
  bool Confirm(const QString&, const QString& text) override
  {
    Asked << text;
    return ConfirmAnswer;
  }
  void ShowMessage(TvxMessageKind, const QString&, const QString&) override {}
  std::optional<QString> AskProcedureParameters(const TSQLQualifiedName&, TvxMetadataProcedure*) override
  {
    return std::nullopt;
  }
  void ShowAddObjectForm() override {}
  void ShowAbout() override {}
  bool EditMetadataContainer() override { return false; }
};

// A headless engine on the universal dialect with its main query; SQL comes out
// through the context's expression builder, on one line.
class QueryModelTest : public ::testing::Test {
public:
  QueryModelTest()
  {
    Engine.SetSyntaxProvider(&Provider);
    Engine.SetUserInteraction(&Interaction);
    Engine.OnSQLUpdated = [this](QObject*) { ++SQLUpdatedCount; };
  }

  QString Sql() { return Dader->GetSql(); }
  TvxBaseSQLContext& Context() { return *Engine.SQLContext(); }

  // The union sub-query whose SELECT reads from table name.
  TvxUnionSubDader* U(const QString& name) const
  {
    for (TvxSubDader* query : Engine.SubQueries())
      for (TvxUnionSubDader* u : query->UnionSubQueries())
        if (u->GetSql().endsWith(QStringLiteral("From ") + name) ||
            u->GetSql().contains(QStringLiteral("From ") + name + QLatin1Char(' ')))
          return u;
    ADD_FAILURE() << "no SELECT from " << name.toStdString();
    return nullptr;
  }
  // The names of the tables of the flat list, in order.
  QStringList FlatList() const
  {
    QStringList names;
    for (TvxUnionSubDader* u : Dader->UnionSubQueries())
      names << u->GetSql().section(QLatin1Char(' '), -1);
    return names;
  }

  TvxUniversalSyntaxProvider Provider;
  TScriptedInteraction Interaction;
  DaderEngine Engine;
  // The engine's main query.
  TvxDader* const Dader = Engine.Dader();
  int SQLUpdatedCount = 0;
};

} // namespace vx::test
