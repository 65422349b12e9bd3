/*
 * Gives metadata tests a context whose dialect can switch schema and database support, with an
 * empty container attached. SetUp connects dialect, context and container in that order, and
 * TearDown releases them and checks that no syntax nodes remain. The helpers build names and
 * identifiers in that same context, so their results must be freed before TearDown.
 */
#pragma once

#include "VxTestSupport.h"

#include "core/ast/TSQLIdentifiersCollection.h"
#include "core/ast/TSQLQualifiedName.h"
#include "core/ast/TastTokenIdentifier.h"
#include "core/context/TvxBaseSQLContext.h"
#include "fixtures/dialects/FixtureParse.h"
#include "fixtures/dialects/FixtureProviders.h"
#include "metadata/TvxMetadataContainer.h"
#include "metadata/TvxMetadataField.h"
#include "metadata/TvxMetadataObject.h"
#include "metadata/TvxMetadataRelation.h"

#include <gtest/gtest.h>

#include <memory>

namespace vx::testing_metadata {

// Alpha with switchable schema and database support and a type list of its own.
class TMetadataSyntaxProvider : public fixtures::TvxAlphaSyntaxProvider {
public:
  using TvxAlphaSyntaxProvider::TvxAlphaSyntaxProvider;
  bool IsSupportSchemas() const override { return Schemas; }
  bool IsSupportDatabases() const override { return Databases; }
  bool IsFixedSizeType(const QString& typeName) const override
  {
    return typeName.compare(u"INTEGER", Qt::CaseInsensitive) == 0;
  }
  QString GetUpperCaseFunctionName() const override { return QStringLiteral("UPPER"); }
  bool Schemas = true;
  bool Databases = true;
};

// A context on the fixture dialect with a container attached.
struct MetadataTest : fixtures::ParseTest {
  // Declared before the context, so it is destroyed after it, and the dialect it owns outlives the
  // context.
  QObject owner;
  TMetadataSyntaxProvider* dialect = new TMetadataSyntaxProvider(&owner);
  TvxBaseSQLContext context;
  std::unique_ptr<TvxMetadataContainer> container;

  void SetUp() override
  {
    context.SetSyntaxProvider(dialect);
    container = std::make_unique<TvxMetadataContainer>(&context);
    context.SetMetadataContainer(container.get());
  }
  void TearDown() override
  {
    // The container goes first, while its context and dialect are still usable. Only then can the
    // node count be expected to be 0, because names held by the container count too.
    container.reset();
    context.SetSyntaxProvider(nullptr);
    EXPECT_EQ(context.AstNodeCount(), 0) << "nodes leaked";
    ParseTest::TearDown();
  }
  std::unique_ptr<TSQLQualifiedName> Name(const QString& text)
  {
    auto name = context.ParseQualifiedName(text);
    EXPECT_TRUE(name) << text.toStdString();
    return name;
  }
  std::unique_ptr<TastTokenIdentifier> Id(const QString& text)
  {
    return NewNode<TastTokenIdentifier>(&context, text);
  }
  static QString Text(TSQLQualifiedName* name)
  {
    return name ? name->GetQualifiedName() : QStringLiteral("<null>");
  }
};

} // namespace vx::testing_metadata
