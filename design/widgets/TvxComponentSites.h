/*
 * Ties each component type to a site class of its own on top of TvxComponentSite. Every site has
 * the same two members: a constructor that Qt's meta-object system can call, and an accessor that
 * returns the component under its own type. Code that holds only a site's meta-object can
 * therefore create the site, while code that knows the site class gets the component without a
 * cast of its own. The component types are only declared ahead, so including this header does not
 * pull in their headers.
 */
#pragma once

#include "design/widgets/TvxComponentSite.h"

namespace vx {

// Incomplete types are enough for the return types below. A caller that uses a component's
// members, or converts the pointer to a base class, must include that component's header as well.
class TvxEventMetadataProvider;
class TvxUniversalSyntaxProvider;
class TvxAutoSyntaxProvider;
class TvxSQL92SyntaxProvider;
class TvxSQL2003SyntaxProvider;
class TvxSQL89SyntaxProvider;
class TvxMSSQLSyntaxProvider;
class TvxMSSQLCESyntaxProvider;
class TvxMYSQLSyntaxProvider;
class TvxPGSQLSyntaxProvider;
class TvxSQLiteSyntaxProvider;
class TvxIBSyntaxProvider;
class TvxOracleSyntaxProvider;
class TvxFirebirdSyntaxProvider;
class TvxInformixSyntaxProvider;
class TvxMSAccessSyntaxProvider;
class TvxSybaseSyntaxProvider;
class TvxDB2SyntaxProvider;
class TvxMimerSQLSyntaxProvider;
class TvxAdvantageSyntaxProvider;
class TvxNetezzaSyntaxProvider;
class TvxDaderTransformer;
class TvxSQLVavezarPlainText;

// One site class per component of the palette that has no window, named after it, so that
// form files and generated form code name the component they hold.

class TvxEventMetadataProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  // Q_INVOKABLE records the constructor in the meta-object, where QMetaObject::newInstance can
  // find it; without the mark newInstance has nothing to call and returns null. The default
  // argument also allows creation without a parent, and explicit keeps a QWidget pointer from
  // turning into a site by implicit conversion.
  Q_INVOKABLE explicit TvxEventMetadataProviderSite(QWidget* parent = nullptr);
  // The accessor is const, yet the component can still be changed through the pointer it returns.
  TvxEventMetadataProvider* Component() const;
};

// Q_OBJECT in each of these classes gives the site its own entry in the meta-object system.
// Without it className() would report the base class, and sites of different components could not
// be told apart by name.
class TvxUniversalSyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxUniversalSyntaxProviderSite(QWidget* parent = nullptr);
  TvxUniversalSyntaxProvider* Component() const;
};

class TvxAutoSyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxAutoSyntaxProviderSite(QWidget* parent = nullptr);
  TvxAutoSyntaxProvider* Component() const;
};

class TvxSQL92SyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxSQL92SyntaxProviderSite(QWidget* parent = nullptr);
  TvxSQL92SyntaxProvider* Component() const;
};

class TvxSQL2003SyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxSQL2003SyntaxProviderSite(QWidget* parent = nullptr);
  TvxSQL2003SyntaxProvider* Component() const;
};

class TvxSQL89SyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxSQL89SyntaxProviderSite(QWidget* parent = nullptr);
  TvxSQL89SyntaxProvider* Component() const;
};

class TvxMSSQLSyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxMSSQLSyntaxProviderSite(QWidget* parent = nullptr);
  TvxMSSQLSyntaxProvider* Component() const;
};

class TvxMSSQLCESyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxMSSQLCESyntaxProviderSite(QWidget* parent = nullptr);
  TvxMSSQLCESyntaxProvider* Component() const;
};

class TvxMYSQLSyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxMYSQLSyntaxProviderSite(QWidget* parent = nullptr);
  TvxMYSQLSyntaxProvider* Component() const;
};

class TvxPGSQLSyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxPGSQLSyntaxProviderSite(QWidget* parent = nullptr);
  TvxPGSQLSyntaxProvider* Component() const;
};

class TvxSQLiteSyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxSQLiteSyntaxProviderSite(QWidget* parent = nullptr);
  TvxSQLiteSyntaxProvider* Component() const;
};

class TvxIBSyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxIBSyntaxProviderSite(QWidget* parent = nullptr);
  TvxIBSyntaxProvider* Component() const;
};

class TvxOracleSyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxOracleSyntaxProviderSite(QWidget* parent = nullptr);
  TvxOracleSyntaxProvider* Component() const;
};

class TvxFirebirdSyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxFirebirdSyntaxProviderSite(QWidget* parent = nullptr);
  TvxFirebirdSyntaxProvider* Component() const;
};

class TvxInformixSyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxInformixSyntaxProviderSite(QWidget* parent = nullptr);
  TvxInformixSyntaxProvider* Component() const;
};

class TvxMSAccessSyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxMSAccessSyntaxProviderSite(QWidget* parent = nullptr);
  TvxMSAccessSyntaxProvider* Component() const;
};

class TvxSybaseSyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxSybaseSyntaxProviderSite(QWidget* parent = nullptr);
  TvxSybaseSyntaxProvider* Component() const;
};

class TvxDB2SyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxDB2SyntaxProviderSite(QWidget* parent = nullptr);
  TvxDB2SyntaxProvider* Component() const;
};

class TvxMimerSQLSyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxMimerSQLSyntaxProviderSite(QWidget* parent = nullptr);
  TvxMimerSQLSyntaxProvider* Component() const;
};

class TvxAdvantageSyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxAdvantageSyntaxProviderSite(QWidget* parent = nullptr);
  TvxAdvantageSyntaxProvider* Component() const;
};

class TvxNetezzaSyntaxProviderSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxNetezzaSyntaxProviderSite(QWidget* parent = nullptr);
  TvxNetezzaSyntaxProvider* Component() const;
};

class TvxDaderTransformerSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxDaderTransformerSite(QWidget* parent = nullptr);
  TvxDaderTransformer* Component() const;
};

// A further site needs the same parts as this one: a forward declaration of the component at the
// top, Q_OBJECT, an invokable constructor that takes the parent, and an accessor with the
// component's own type.
class TvxSQLVavezarPlainTextSite : public TvxComponentSite {
  Q_OBJECT
public:
  Q_INVOKABLE explicit TvxSQLVavezarPlainTextSite(QWidget* parent = nullptr);
  TvxSQLVavezarPlainText* Component() const;
};

} // namespace vx
