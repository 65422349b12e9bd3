#pragma once

// A PostgreSQL server of one test's own, in a temporary folder: a test may kill it and
// start it again without touching the servers that other tests share. It runs like
// scripts/test-servers.sh runs its servers: on 127.0.0.1 only, under the servers' system
// user when the test runs as root, with a password made at start.

#include "connectivity/dbexpress/TSQLConnection.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace vx::testdb {

class TPrivatePostgreSQL {
public:
  ~TPrivatePostgreSQL()
  {
    if (FStarted)
      Run(Bin("pg_ctl"), {"-D", DataDir(), "-m", "immediate", "-w", "stop"});
  }

  // Makes and starts the server; false (with a test failure) when that did not work.
  bool Start()
  {
    if (!FDir.isValid() || !QFile::exists(Bin("initdb"))) {
      ADD_FAILURE() << "no PostgreSQL server binaries in " << FBinDir.toStdString();
      return false;
    }
    if (geteuid() == 0) {
      const passwd* user = getpwnam(RunUser);
      if (!user) {
        ADD_FAILURE() << "no user " << RunUser << ": start the servers with scripts/test-servers.sh";
        return false;
      }
      if (chown(QFile::encodeName(FDir.path()).constData(), user->pw_uid, user->pw_gid) != 0)
        return false;
    }
    for (int i = 0; i < 24; ++i)
      FPassword += QChar(u'a' + QRandomGenerator::system()->bounded(26));
    const QString pwFile = FDir.filePath("pw");
    QFile file(pwFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(FPassword.toLatin1()) < 0)
      return false;
    file.close();
    if (geteuid() == 0)
      if (const passwd* user = getpwnam(RunUser))
        (void)chown(QFile::encodeName(pwFile).constData(), user->pw_uid, user->pw_gid);
    if (!Run(Bin("initdb"), {"-D", DataDir(), "-U", "vx", "--pwfile=" + pwFile, "--auth-local=trust",
                             "--auth-host=scram-sha-256", "-E", "UTF8", "--no-locale", "--no-sync"}))
      return false;
    FPort = FreePort();
    return FStarted = StartServer();
  }

  // Starts the stopped (or killed) server again on the same port and data.
  bool Restart() { return FStarted = StartServer(); }

  // Kills the server's processes, postmaster first, and waits until they are gone.
  void Kill()
  {
    QFile pidFile(DataDir() + "/postmaster.pid");
    if (!pidFile.open(QIODevice::ReadOnly))
      return;
    const pid_t postmaster = pid_t(pidFile.readLine().trimmed().toInt());
    pidFile.close();
    std::vector<pid_t> pids{postmaster};
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs);
    for (const QString& entry : entries) {
      QFile stat("/proc/" + entry + "/stat");
      if (stat.open(QIODevice::ReadOnly)) {
        // "pid (name) state ppid ...": the name may hold spaces, so read after the ')'.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> rest = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1 && rest[1].toInt() == postmaster)
          pids.push_back(pid_t(entry.toInt()));
      }
    }
    for (pid_t pid : pids)
      kill(pid, SIGKILL);
    QDeadlineTimer limit(30000);
    for (pid_t pid : pids)
      while (Alive(pid) && !limit.hasExpired())
        QThread::msleep(10);
    FStarted = false;
    // The lock files of a killed server are stale, and its pid may be a zombie no one reaps.
    QFile::remove(DataDir() + "/postmaster.pid");
    for (const QString& name :
         QDir(FDir.path()).entryList({".s.PGSQL.*"}, QDir::Files | QDir::System | QDir::Hidden))
      QFile::remove(FDir.filePath(name));
  }

  // A closed connection to the server's own database.
  std::unique_ptr<TSQLConnection> Connection() const
  {
    auto connection = std::make_unique<TSQLConnection>();
    connection->SetDriverName("QPSQL");
    connection->SetParam("HostName", "127.0.0.1");
    connection->SetParam("Port", QString::number(FPort));
    connection->SetParam("Database", "postgres");
    connection->SetParam("User_Name", "vx");
    connection->SetParam("Password", FPassword);
    return connection;
  }

private:
  static constexpr const char* RunUser = "vxdbtest";

  QString Bin(const QString& name) const { return FBinDir + '/' + name; }
  QString DataDir() const { return FDir.filePath("data"); }

  bool StartServer()
  {
    const QString options =
        QString("-c listen_addresses=127.0.0.1 -p %1 -k %2 -c fsync=off").arg(FPort).arg(FDir.path());
    return Run(Bin("pg_ctl"), {"-D", DataDir(), "-l", FDir.filePath("server.log"), "-w", "-t", "60", "-o",
                               options, "start"});
  }

  // Runs a server program as the servers' user; false (with a test failure) when it fails.
  bool Run(const QString& program, const QStringList& arguments)
  {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (geteuid() == 0)
      process.start("setpriv", QStringList{"--reuid=" + QString(RunUser), "--regid=" + QString(RunUser),
                                           "--init-groups", "--", "env", "HOME=" + FDir.path(), program} +
                                   arguments);
    else
      process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
      QFile log(FDir.filePath("server.log"));
      ADD_FAILURE() << program.toStdString() << " failed: " << process.readAll().toStdString()
                    << (log.open(QIODevice::ReadOnly) ? log.readAll().right(2000).toStdString()
                                                      : std::string());
      return false;
    }
    return true;
  }

  static bool Alive(pid_t pid)
  {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
      return false;
    const QByteArray text = stat.readAll();
    const int at = text.lastIndexOf(')') + 2;
    return at < text.size() && text[at] != 'Z' && text[at] != 'X';
  }

  static int FreePort()
  {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      port = ntohs(address.sin_port);
    close(s);
    return port;
  }

  QString FBinDir = "/usr/lib/postgresql/15/bin";
  QTemporaryDir FDir;
  QString FPassword;
  int FPort = 0;
  bool FStarted = false;
};

} // namespace vx::testdb
