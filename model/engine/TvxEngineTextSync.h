#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace vx {

class DaderEngine;
class EvxSQLError;
class TSQLSelectStatement;
class TSQLVavezar;

// The engine's SQL text: text loaded into the model, the text read back, sleep mode
// and the batches that hold OnSQLUpdated back to their outermost end. Owned by the
// engine, which keeps the public members and hands them here.
//
// Setting text scans it once: the parser's own SELECT test tells a statement the
// engine sleeps with. The text read back is kept until the model, the server
// builder's options, the dialect or the metadata change; with it the last statement
// found to write that text, so that the same statement applied again is told by
// comparing trees, without writing either.
class TvxEngineTextSync {
public:
  explicit TvxEngineTextSync(DaderEngine& engine);
  ~TvxEngineTextSync();
  TvxEngineTextSync(const TvxEngineTextSync&) = delete;
  TvxEngineTextSync& operator=(const TvxEngineTextSync&) = delete;

  // ---- Text in and out ----
  // While sleeping the kept text; else the main query as server text, empty for an
  // empty query.
  QString Sql();
  void SetSql(const QString& text);
  // Parsed, simplified and bound; an empty text gives an empty query. Errors raise,
  // or go to OnSQLError and give null.
  std::unique_ptr<TSQLSelectStatement> Parse(const QString& text);
  // The kept text is stale: the next read writes the query again.
  void InvalidateText() { FTextValid = false; }
  bool LoadingFromSQL() const { return FLoadingFromSQL; }

  // ---- Batches ----
  void BeginUpdate();
  // Closes a level; the outermost raises OnSQLUpdated when it fell due inside.
  void EndUpdate();
  bool IsUpdating() const { return FUpdateCount > 0; }
  // Loading from a stored form is over.
  void Loaded();

  // ---- Sleep mode ----
  bool Sleeping() const { return FSleeping; }
  const QString& SleepModeText() const { return FSleepModeText; }
  // Switches through the engine's SleepModeOn and SleepModeOff.
  void SetSleepMode(bool value);
  // What the engine's SleepModeOn and SleepModeOff do by default.
  void SleepModeOn();
  void SleepModeOff();
  void SetSleepModeText(const QString& text);

  // ---- Change notification ----
  void SQLUpdated();
  void DoSQLUpdated();

private:
  // One text into the model; true when the model was loaded anew.
  bool LoadSql(const QString& text);
  // Whether the server builder writes statement as the query's text. A statement
  // that does is kept with the text (taken from the caller), so that the next one
  // is compared with it as a tree instead of being written.
  bool WritesWrittenText(std::unique_ptr<TSQLSelectStatement>& statement);
  // The parse of SetSql: a text that fails the SELECT test sets sleep instead of
  // raising when the engine may sleep. Wakes the engine before errors are reported.
  std::unique_ptr<TSQLSelectStatement> ParseForLoad(const QString& text, bool& sleep);
  // Simplifies, binds and checks a parsed statement; null becomes an empty query.
  std::unique_ptr<TSQLSelectStatement> Complete(std::unique_ptr<TSQLSelectStatement> statement);
  // Hands the error to OnSQLError; false when none is assigned.
  bool ReportParseError(const QString& text, const EvxSQLError& error);
  void CheckUnknownObjects(TSQLSelectStatement* statement);
  // Undoes a change the application refused while sleeping: empties the query
  // without waking.
  void SilentClearSQL();
  // The main query's tree written by the server builder, empty without a tree; kept.
  const QString& WrittenText();
  TSQLVavezar* ServerVavezar() const;

  DaderEngine& FEngine;
  int FUpdateCount = 0;
  bool FSleeping = false;
  QString FSleepModeText;
  bool FSilentChange = false;
  bool FLoadingFromSQL = false;
  // OnSQLUpdated fell due inside a batch: raised once at its outermost end.
  bool FSQLUpdatedPending = false;

  // What WrittenText wrote, and what it was written from.
  QString FText;
  bool FTextValid = false;
  std::uint64_t FTextTreeStamp = 0;
  const TSQLVavezar* FTextVavezar = nullptr;
  std::uint64_t FTextOptionsStamp = 0;
  // A statement the server builder writes as FText; dropped with it.
  std::unique_ptr<TSQLSelectStatement> FMatched;
};

} // namespace vx
