/*
 * Defines the site classes for the metadata provider, the SQL syntax providers, the transformer
 * and the plain-text builder, all from one macro. Each constructor passes the base class a name
 * and a factory, and the base class creates the component at once with the site as its owner. The
 * full class headers are needed here, because the macro both constructs the components and casts
 * to them.
 */
#include "design/widgets/TvxComponentSites.h"

#include "core/providers/TvxEventMetadataProvider.h"
#include "dialects/access/TvxMSAccessSyntaxProvider.h"
#include "dialects/advantage/TvxAdvantageSyntaxProvider.h"
#include "dialects/auto/TvxAutoSyntaxProvider.h"
#include "dialects/db2/TvxDB2SyntaxProvider.h"
#include "dialects/firebird/TvxFirebirdSyntaxProvider.h"
#include "dialects/informix/TvxInformixSyntaxProvider.h"
#include "dialects/interbase/TvxIBSyntaxProvider.h"
#include "dialects/mimersql/TvxMimerSQLSyntaxProvider.h"
#include "dialects/mssql/TvxMSSQLSyntaxProvider.h"
#include "dialects/mssqlce/TvxMSSQLCESyntaxProvider.h"
#include "dialects/mysql/TvxMYSQLSyntaxProvider.h"
#include "dialects/netezza/TvxNetezzaSyntaxProvider.h"
#include "dialects/oracle/TvxOracleSyntaxProvider.h"
#include "dialects/postgresql/TvxPGSQLSyntaxProvider.h"
#include "dialects/sql2003/TvxSQL2003SyntaxProvider.h"
#include "dialects/sql89/TvxSQL89SyntaxProvider.h"
#include "dialects/sql92/TvxSQL92SyntaxProvider.h"
#include "dialects/sqlite/TvxSQLiteSyntaxProvider.h"
#include "dialects/sybase/TvxSybaseSyntaxProvider.h"
#include "dialects/universal/TvxUniversalSyntaxProvider.h"
#include "model/builders/TvxBaseSQLVavezar.h"
#include "transformer/TvxDaderTransformer.h"

namespace vx {

// Expands to the constructor and the typed Component() of one site. For TvxDB2SyntaxProvider it
// defines TvxDB2SyntaxProviderSite, whose class name string is "TvxDB2SyntaxProvider", so the name
// and the created type cannot drift apart. The class must be constructible from a QObject owner.
// The static_cast holds because this same factory made the object, and it yields null if the
// component has been deleted meanwhile.
#define VX_COMPONENT_SITE(Class)                                                                             \
  Class##Site::Class##Site(QWidget* parent)                                                                  \
      : TvxComponentSite(                                                                                    \
            QStringLiteral(#Class), [](QObject* owner) -> QObject* { return new Class(owner); }, parent)     \
  {                                                                                                          \
  }                                                                                                          \
  Class* Class##Site::Component() const                                                                      \
  {                                                                                                          \
    return static_cast<Class*>(TvxComponentSite::Component());                                               \
  }

// A further component needs a line here, its header above, and a matching site class declaration
// with this constructor and a const Component(). The argument must be the bare class name, since
// it is both pasted into an identifier and turned into a string.
VX_COMPONENT_SITE(TvxEventMetadataProvider)
VX_COMPONENT_SITE(TvxUniversalSyntaxProvider)
VX_COMPONENT_SITE(TvxAutoSyntaxProvider)
VX_COMPONENT_SITE(TvxSQL92SyntaxProvider)
VX_COMPONENT_SITE(TvxSQL2003SyntaxProvider)
VX_COMPONENT_SITE(TvxSQL89SyntaxProvider)
VX_COMPONENT_SITE(TvxMSSQLSyntaxProvider)
VX_COMPONENT_SITE(TvxMSSQLCESyntaxProvider)
VX_COMPONENT_SITE(TvxMYSQLSyntaxProvider)
VX_COMPONENT_SITE(TvxPGSQLSyntaxProvider)
VX_COMPONENT_SITE(TvxSQLiteSyntaxProvider)
VX_COMPONENT_SITE(TvxIBSyntaxProvider)
VX_COMPONENT_SITE(TvxOracleSyntaxProvider)
VX_COMPONENT_SITE(TvxFirebirdSyntaxProvider)
VX_COMPONENT_SITE(TvxInformixSyntaxProvider)
VX_COMPONENT_SITE(TvxMSAccessSyntaxProvider)
VX_COMPONENT_SITE(TvxSybaseSyntaxProvider)
VX_COMPONENT_SITE(TvxDB2SyntaxProvider)
VX_COMPONENT_SITE(TvxMimerSQLSyntaxProvider)
VX_COMPONENT_SITE(TvxAdvantageSyntaxProvider)
VX_COMPONENT_SITE(TvxNetezzaSyntaxProvider)
VX_COMPONENT_SITE(TvxDaderTransformer)
VX_COMPONENT_SITE(TvxSQLVavezarPlainText)

#undef VX_COMPONENT_SITE

} // namespace vx
