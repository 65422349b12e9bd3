// Virtual objects and calculated fields of the metadata read their expressions
// with the universal dialect, keep them through the metadata XML, and keep the
// old expression when a new one does not parse.

#include "VxTestSupport.h"

#include "apps/roundtrip/VxRoundTrip.h"
#include "core/ast/TSQLExpressionItem.h"
#include "core/ast/TSQLFromSource.h"
#include "core/context/TvxBaseSQLContext.h"
#include "core/parse/EvxSQLError.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"

#include <gtest/gtest.h>

using namespace vx;

namespace {

// Each expression is checked in two forms: Expression() gives the text as it was set, and
// ExpressionAST() gives the tree parsed from it. Rendering the tree normalises keywords, so CASE
// in the text comes back as Case.
TEST(UniversalMetadata, ExpressionsParseWithTheDialectAndSurviveTheXml)
{
  TvxUniversalSyntaxProvider provider;
  TvxStatementChecker checker(&provider);
  TvxBaseSQLContext& context = checker.Context();
  TvxMetadataContainer container(&context);
  // The context lives in the checker and outlives the container, so the pointer set here is
  // cleared again at the end of the test.
  context.SetMetadataContainer(&container);

  TvxMetadataView* view = container.AddView(QStringLiteral("s.recent"));
  view->SetExpression(QStringLiteral("s.fn_recent(7, 'x') AS r"));
  TvxMetadataField* field = view->GetFields()->AddField(QStringLiteral("total"));
  field->SetExpression(QStringLiteral("[unit price] * qty + CASE WHEN qty > 1 THEN 1 END"));
  ASSERT_TRUE(view->ExpressionAST());
  ASSERT_TRUE(field->ExpressionAST());
  EXPECT_EQ(checker.Render(view->ExpressionAST()), "s.fn_recent(7, 'x') As r");
  EXPECT_EQ(checker.Render(field->ExpressionAST()),
            "[unit price] * qty + Case When qty > 1 Then 1 End");

  const QString xml = container.GetXML();
  // The second container shares the context but is never made its current one; it is searched
  // directly, and the context only parses the name to look up.
  TvxMetadataContainer loaded(&context);
  loaded.LoadFromXML(xml);
  // Writing the loaded container again must give identical XML, which also catches losses that the
  // checks on the single view would not see.
  EXPECT_EQ(loaded.GetXML(), xml);
  auto name = context.ParseQualifiedName(QStringLiteral("s.recent"));
  TvxMetadataView* back = loaded.FindViewByFullName(name.get());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Expression(), view->Expression());
  ASSERT_TRUE(back->ExpressionAST());
  EXPECT_EQ(checker.Render(back->ExpressionAST()), checker.Render(view->ExpressionAST()));

  // A text that does not parse raises and changes nothing.
  EXPECT_THROW(field->SetExpression(QStringLiteral("qty +")), EVorlexError);
  EXPECT_EQ(field->Expression(), "[unit price] * qty + CASE WHEN qty > 1 THEN 1 END");
  EXPECT_TRUE(field->ExpressionAST());
  // The same text is accepted after FROM in a query, but a view's expression does not take a join.
  EXPECT_THROW(view->SetExpression(QStringLiteral("a JOIN b ON 1 = 1")), EvxSQLError);
  EXPECT_EQ(view->Expression(), "s.fn_recent(7, 'x') AS r");
  EXPECT_TRUE(view->ExpressionAST());
  context.SetMetadataContainer(nullptr);
}

} // namespace
