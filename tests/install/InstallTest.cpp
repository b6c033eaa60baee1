// SPDX-FileCopyrightText: 2026 Marlock
// SPDX-License-Identifier: GPL-3.0-or-later
// The installed program as a user meets it: cmake --install into a temporary DESTDIR gives the
// freedesktop layout, the desktop entry, the AppStream data and the file types pass their
// validators, and the program started from its installed place finds its Demo folder, its
// sounds and the puzzle named on its command line.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <algorithm>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <map>
#include <memory>
#include <optional>

// Paths are shown as text in failure reports.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// The application id comes from the build as GLIMMERSET_APP_ID. The tests build from it the names
// of the desktop entry, the AppStream file, the MIME package and the icons.
const QString kAppId = QStringLiteral(GLIMMERSET_APP_ID);

// The status is the exit code only after a normal exit and -1 after a crash. A crashed tool
// therefore never matches the 0 or 2 the tests expect.
struct Finished {
  int status = -1;
  QString out, err;
};

// Runs a program to its end; nullopt when it cannot be started or does not end in time.
std::optional<Finished> RunToEnd(const QString& program, const QStringList& arguments,
                            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  // waitForStarted uses Qt's default wait, and waitForFinished allows 120000 ms, which is two
  // minutes. A tool that cannot start or that hangs gives nullopt, and every caller asserts
  // against that.
  if (!process.waitForStarted() || !process.waitForFinished(120000)) return std::nullopt;
  // Both channels are read only after the process has ended, each decoded in the local 8-bit
  // encoding. Callers often join out and err to search them or to print them in a failure report.
  return Finished{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                  QString::fromLocal8Bit(process.readAllStandardOutput()), QString::fromLocal8Bit(process.readAllStandardError())};
}

// findExecutable searches PATH and returns an empty string when the tool is not there. The tests
// take that empty string as their reason to skip.
QString Tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

// One install, shared by the tests of a run: <stage>/usr is the prefix, DESTDIR is <stage>.
class Installed {
 public:
  // The function-local static is built on the first call. So cmake --install runs once per test
  // process, and its temporary folder lasts until the process ends.
  static Installed& Get() {
    static Installed installed;
    return installed;
  }
  // ok is true only when cmake could be started, ended within the wait and exited with 0. log
  // keeps its output for the report of each failing test.
  bool ok = false;
  QString log;
  // cmake puts DESTDIR in front of the prefix, so installed files land in <stage>/usr. For
  // example, Path("bin/glimmerset") gives <tmp>/stage/usr/bin/glimmerset.
  QString Stage() const { return dir.filePath(QStringLiteral("stage")); }
  QString Prefix() const { return Stage() + QStringLiteral("/usr"); }
  QString Path(const QString& relative) const { return Prefix() + '/' + relative; }
  QString Program() const { return Path(QStringLiteral("bin/glimmerset")); }
  QString ProgramFolder() const { return Path(QStringLiteral("share/glimmerset")); }

 private:
  // If the temporary folder could not be made, ok stays false and every test stops in SetUp with
  // an empty log.
  Installed() {
    if (!dir.isValid()) return;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), Stage());
    // The cmake binary and the build folder come from the build. --prefix /usr replaces the
    // configured prefix, so installed paths match the /usr/bin paths the desktop entry names.
    const auto result = RunToEnd(QStringLiteral(GLIMMERSET_CMAKE),
                            {QStringLiteral("--install"), QStringLiteral(GLIMMERSET_BUILD_DIR), QStringLiteral("--prefix"),
                             QStringLiteral("/usr")},
                            environment);
    ok = result && result->status == 0;
    // The log stays empty when cmake could not be started at all. Otherwise it holds standard
    // output followed by standard error.
    if (result) log = result->out + result->err;
  }
  QTemporaryDir dir;
};

class InstallTest : public ::testing::Test {
 protected:
  // The ASSERT ends only this SetUp. gtest then skips the test body, which would otherwise look up
  // files that were never installed.
  void SetUp() override { ASSERT_TRUE(installed.ok) << "cmake --install failed:\n" << installed.log.toStdString(); }
  // Every test object binds to the same shared install; Get builds it only for the first test that
  // runs.
  Installed& installed = Installed::Get();
};

TEST_F(InstallTest, TheProgramItsFolderAndTheDesktopFilesLieInTheirPlaces) {
  const QStringList files = {
      QStringLiteral("bin/glimmerset"),
      QStringLiteral("bin/glimmerset-cli"),
      QStringLiteral("libexec/glimmerset/glimmerset-pdf-page"),
      QStringLiteral("libexec/glimmerset/glimmerset-read-picture"),
      QStringLiteral("share/glimmerset/Demo/Citys.glm"),
      QStringLiteral("share/glimmerset/Demo/CityAns.ans"),
      QStringLiteral("share/glimmerset/Program Files/Won.wav"),
      QStringLiteral("share/glimmerset/Program Files/Bad.wav"),
      QStringLiteral("share/glimmerset/Program Files/Glimmerset.html"),
      QStringLiteral("share/applications/%1.desktop").arg(kAppId),
      QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId),
      QStringLiteral("share/mime/packages/%1.xml").arg(kAppId),
      QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kAppId),
      QStringLiteral("share/man/man6/glimmerset.6.gz"),
      QStringLiteral("share/man/man6/glimmerset-cli.6.gz"),
      QStringLiteral("share/doc/glimmerset/copyright"),
      QStringLiteral("share/doc/glimmerset/changelog.gz"),
  };
  // Each listed path must be a regular file, and the message names the one that is missing.
  for (const QString& file : files) EXPECT_TRUE(QFileInfo(installed.Path(file)).isFile()) << file.toStdString();
  EXPECT_TRUE(QFileInfo(installed.Program()).isExecutable());
  // QDir::Files counts only plain files, so the Demo folder must hold exactly 10 files; subfolders
  // do not count.
  EXPECT_EQ(QDir(installed.ProgramFolder() + QStringLiteral("/Demo")).entryList(QDir::Files).size(), 10);
  for (const char* page : {"share/man/man6/glimmerset.6.gz", "share/man/man6/glimmerset-cli.6.gz", "share/doc/glimmerset/changelog.gz"}) {
    QFile file(installed.Path(QLatin1String(page)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A gzip stream starts with the bytes 0x1f 0x8b. Reading two bytes shows compression without
    // unpacking the page.
    EXPECT_EQ(file.read(2), QByteArray("\x1f\x8b", 2)) << page << " is not gzip-compressed";
  }
}

TEST_F(InstallTest, EveryIconSizeHoldsAPictureOfThatSize) {
  // Each size has its own folder; size 48, for example, is checked at hicolor/48x48/apps/<id>.png.
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const QString file = installed.Path(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId));
    // QImage stays null when the file is missing or cannot be decoded. The ASSERT then stops at
    // the first size that fails.
    const QImage icon(file);
    ASSERT_FALSE(icon.isNull()) << file.toStdString();
    EXPECT_EQ(icon.size(), QSize(size, size)) << file.toStdString();
  }
}

TEST_F(InstallTest, NothingIsInstalledOutsideTheUsualPlacesAndEveryModeIsPlain) {
  const QStringList places = {QStringLiteral("bin/"),          QStringLiteral("libexec/glimmerset/"), QStringLiteral("share/glimmerset/"),
                              QStringLiteral("share/applications/"), QStringLiteral("share/metainfo/"),
                              QStringLiteral("share/mime/packages/"), QStringLiteral("share/icons/hicolor/"),
                              QStringLiteral("share/man/"),    QStringLiteral("share/doc/glimmerset/"),
                              QStringLiteral("share/lintian/overrides/")};
  // The walk starts at the stage, not the prefix, so a file installed outside /usr is seen as
  // well. Hidden also brings in dot files.
  QDirIterator it(installed.Stage(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  int seen = 0;
  while (it.hasNext()) {
    const QFileInfo entry(it.next());
    // Paths are made relative to the prefix. An entry outside /usr starts with "../" and so
    // matches none of the places.
    const QString where = QDir(installed.Prefix()).relativeFilePath(entry.filePath());
    // Qt's User bits describe the current user's access, not the file mode, so they are masked
    // out. For a 0644 file, mode is then ReadOwner|WriteOwner|ReadGroup|ReadOther, which equals
    // readable.
    const QFile::Permissions mode = entry.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    // readable is 0644 and runnable is 0755 in octal terms.
    const QFile::Permissions runnable = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    // Folders must be 0755. They are not counted in seen and not checked against the places.
    if (entry.isDir()) {
      EXPECT_EQ(mode, runnable) << where.toStdString() << " is not rwxr-xr-x";
      continue;
    }
    ++seen;
    // A place matches by prefix: "share/mime/packages/<id>.xml" starts with
    // "share/mime/packages/".
    const bool placed = std::any_of(places.begin(), places.end(), [&](const QString& place) { return where.startsWith(place); });
    EXPECT_TRUE(placed) << where.toStdString() << " lies outside the usual places";
    // Everything under bin/ or libexec/ must be 0755; every other file must be 0644.
    const bool program = where.startsWith(QLatin1String("bin/")) || where.startsWith(QLatin1String("libexec/"));
    EXPECT_EQ(mode, program ? runnable : readable) << where.toStdString();
  }
  // Demanding more than 20 files keeps an empty or failed walk from passing without checking
  // anything.
  EXPECT_GT(seen, 20);
}

// The keys of a desktop entry's main group (its values may hold semicolons, which QSettings would cut).
std::map<QString, QString> DesktopEntryKeys(const QString& file) {
  std::map<QString, QString> keys;
  QFile entry(file);
  // An unreadable file gives an empty map. The keys.at calls in the test then throw, and the test
  // fails instead of reading a missing key.
  if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
  bool inMain = false;
  for (const QString& line : QString::fromUtf8(entry.readAll()).split('\n')) {
    // Each group header switches the state. Only "[Desktop Entry]" turns it on, so keys of any
    // later group are dropped.
    if (line.startsWith('[')) inMain = line == QLatin1String("[Desktop Entry]");
    const qsizetype equals = line.indexOf('=');
    // The line is split at its first '='. "Exec=/usr/bin/glimmerset %f" gives the key Exec and the
    // value "/usr/bin/glimmerset %f". A repeated key keeps its last value.
    if (inMain && equals > 0) keys[line.left(equals).trimmed()] = line.mid(equals + 1).trimmed();
  }
  return keys;
}

TEST_F(InstallTest, TheDesktopEntryPassesItsValidatorAndOpensGridFiles) {
  const QString validator = Tool("desktop-file-validate");
  // GTEST_SKIP leaves the test body at once, so the validator path is never used empty.
  if (validator.isEmpty()) GTEST_SKIP() << "desktop-file-validate (desktop-file-utils) is not installed";
  const QString entry = installed.Path(QStringLiteral("share/applications/%1.desktop").arg(kAppId));
  const auto result = RunToEnd(validator, {entry});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 0) << (result->out + result->err).toStdString();
  // The output is also searched for the word "error", so a report that names an error fails the
  // test even when the status is 0.
  EXPECT_FALSE((result->out + result->err).contains(QLatin1String("error"))) << (result->out + result->err).toStdString();

  const std::map<QString, QString> keys = DesktopEntryKeys(entry);
  // The program by its full path: the entry works when its folder (/usr/games) is not on PATH.
  EXPECT_EQ(keys.at(QStringLiteral("Exec")), QStringLiteral("/usr/bin/glimmerset %f"));
  EXPECT_EQ(keys.at(QStringLiteral("TryExec")), QStringLiteral("/usr/bin/glimmerset"));
  EXPECT_EQ(keys.at(QStringLiteral("Icon")), kAppId);
  // Splitting on ';' gives one item per category. A closing ';' only adds an empty item, which
  // contains ignores.
  const QStringList categories = keys.at(QStringLiteral("Categories")).split(';');
  for (const char* category : {"Game", "LogicGame", "Education"}) EXPECT_TRUE(categories.contains(QLatin1String(category))) << category;
  EXPECT_TRUE(keys.at(QStringLiteral("MimeType")).split(';').contains(QLatin1String("application/x-glimmerset-grid")));
}

TEST_F(InstallTest, TheAppStreamDataPassesItsValidatorAndNamesThisRelease) {
  const QString validator = Tool("appstreamcli");
  if (validator.isEmpty()) GTEST_SKIP() << "appstreamcli (appstream) is not installed";
  const QString metainfo = installed.Path(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kAppId));
  // --no-net keeps appstreamcli from checking anything over the network, so the result depends
  // only on the file.
  const auto result = RunToEnd(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 0) << (result->out + result->err).toStdString();

  QFile file(metainfo);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains(QStringLiteral("<id>%1</id>").arg(kAppId)));
  // The version and release date come from the build. The element must match character for
  // character, attribute order and the self-closing form included.
  EXPECT_TRUE(text.contains(QStringLiteral("<release version=\"%1\" date=\"%2\"/>")
                                .arg(QStringLiteral(GLIMMERSET_VERSION), QStringLiteral(GLIMMERSET_RELEASE_DATE))));
  EXPECT_TRUE(text.contains(QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(kAppId)));
  EXPECT_TRUE(text.contains(QLatin1String("<project_license>GPL-3.0-or-later</project_license>")));
  EXPECT_TRUE(text.contains(QLatin1String("<metadata_license>")));
  for (const char* program : {"glimmerset", "glimmerset-cli"})
    EXPECT_TRUE(text.contains(QStringLiteral("<binary>%1</binary>").arg(QLatin1String(program)))) << program;
  // No address that does not exist: the program has no web site of its own yet.
  EXPECT_FALSE(text.contains(QLatin1String("://")));
  // There must be no url element either, whatever its type.
  EXPECT_FALSE(text.contains(QLatin1String("<url")));
}

TEST_F(InstallTest, TheFileTypesAreWellFormedAndGiveGridAndAnswerFilesATypeAndAName) {
  const QString xmllint = Tool("xmllint");
  const QString update = Tool("update-mime-database");
  if (xmllint.isEmpty() || update.isEmpty())
    GTEST_SKIP() << "xmllint (libxml2-utils) or update-mime-database (shared-mime-info) is not installed";
  const QString package = installed.Path(QStringLiteral("share/mime/packages/%1.xml").arg(kAppId));
  // --noout parses the package and reports only problems. A status of 0 means the XML is well
  // formed.
  const auto lint = RunToEnd(xmllint, {QStringLiteral("--noout"), package});
  ASSERT_TRUE(lint);
  EXPECT_EQ(lint->status, 0) << lint->err.toStdString();

  // The database built from this package alone must carry both types with their globs.
  QTemporaryDir data;
  // update-mime-database takes this mime folder. It reads packages/ and writes globs2 and
  // application/<type>.xml next to it.
  const QDir database(data.filePath(QStringLiteral("mime")));
  ASSERT_TRUE(database.mkpath(QStringLiteral("packages")));
  ASSERT_TRUE(QFile::copy(package, database.filePath(QStringLiteral("packages/glimmerset.xml"))));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // XDG_DATA_HOME points at the temporary folder whose mime folder is the one being built.
  environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
  const auto built = RunToEnd(update, {database.path()}, environment);
  ASSERT_TRUE(built);
  EXPECT_EQ(built->status, 0) << built->err.toStdString();
  // Anything on standard error, even a warning, fails the test; a status of 0 alone is not enough.
  EXPECT_TRUE(built->err.isEmpty()) << built->err.toStdString();
  QFile globs(database.filePath(QStringLiteral("globs2")));
  ASSERT_TRUE(globs.open(QIODevice::ReadOnly));
  const QString globText = QString::fromUtf8(globs.readAll());
  // In globs2 each line is weight:type:glob. The search matches the type:glob tail, whatever the
  // weight.
  EXPECT_TRUE(globText.contains(QLatin1String("application/x-glimmerset-grid:*.glm")));
  EXPECT_TRUE(globText.contains(QLatin1String("application/x-glimmerset-answers:*.ans")));
  const struct {
    const char* type;
    const char* name;
  } types[] = {{"x-glimmerset-grid", "Glimmerset grid"}, {"x-glimmerset-answers", "Glimmerset answer list"}};
  // Each type gets a file of its own in the built database. It must hold its human-readable
  // comment and name text/plain as its parent type.
  for (const auto& [type, name] : types) {
    QFile described(database.filePath(QStringLiteral("application/%1.xml").arg(QLatin1String(type))));
    ASSERT_TRUE(described.open(QIODevice::ReadOnly)) << type;
    const QString text = QString::fromUtf8(described.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("<comment>%1</comment>").arg(QLatin1String(name)))) << type;
    EXPECT_TRUE(text.contains(QLatin1String("<sub-class-of type=\"text/plain\"/>"))) << type;
  }
}

TEST_F(InstallTest, TheManualPageFormatsWithoutWarnings) {
  const QString man = Tool("man");
  if (man.isEmpty()) GTEST_SKIP() << "man (man-db) is not installed";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // A fixed width of 80 and the C.UTF-8 locale make the formatted text predictable, whatever the
  // tester's terminal and language.
  environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  const struct {
    const char* page;
    const char* name;
  } pages[] = {{"share/man/man6/glimmerset.6.gz", "glimmerset - find, play, make and print word search puzzles"},
               {"share/man/man6/glimmerset-cli.6.gz", "glimmerset-cli - make, solve, print, export and read word search puzzles from the command line"}};
  for (const auto& page : pages) {
    SCOPED_TRACE(page.page);
    // -l formats the given file instead of searching the manual path. --warnings lets groff report
    // its warnings on standard error, which must stay empty.
    const auto result = RunToEnd(man, {QStringLiteral("--warnings"), QStringLiteral("-l"), installed.Path(QLatin1String(page.page))}, environment);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 0);
    EXPECT_TRUE(result->err.isEmpty()) << result->err.toStdString();
    // simplified() joins line breaks and runs of spaces. The NAME line therefore matches even when
    // it wraps at 80 columns.
    EXPECT_TRUE(result->out.simplified().contains(QLatin1String(page.name))) << result->out.toStdString();
    // The version must appear as "Glimmerset <version>", for example in the page's header or
    // footer.
    EXPECT_TRUE(result->out.contains(QStringLiteral("Glimmerset %1").arg(QStringLiteral(GLIMMERSET_VERSION))));
  }
}

TEST_F(InstallTest, TheInstalledCompanionSolvesTheInstalledDemoWithoutADisplay) {
  QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
  // With the display variables removed, no graphical platform is at hand. The companion must run
  // all the same, as it would over a plain terminal session.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) bare.remove(QLatin1String(name));
  const QString demo = installed.ProgramFolder() + QStringLiteral("/Demo/");
  const auto result = RunToEnd(installed.Path(QStringLiteral("bin/glimmerset-cli")),
                               {QStringLiteral("solve"), demo + QStringLiteral("Citys.glm"), demo + QStringLiteral("CityAns.ans")}, bare);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 0) << result->err.toStdString();
  // Only the start of the output is checked: the report of the demo's first answer. The other
  // answers are not compared.
  EXPECT_TRUE(result->out.startsWith(QStringLiteral("PARIS: found at ("))) << result->out.toStdString();
  EXPECT_TRUE(result->err.isEmpty()) << result->err.toStdString();
}

// The installed companion finds the page program in its installed place and draws a PDF page with
// it: a blank page holds no grid.
TEST_F(InstallTest, TheInstalledCompanionDrawsAPdfPageWithTheInstalledPageProgram) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pdf = folder.filePath(QStringLiteral("blank.pdf"));
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The document is a catalog, a page tree and one 300 by 300 page with nothing drawn on it.
  file.write("%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\n"
             "endobj\n3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] >>\nendobj\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n");
  file.close();
  const auto result = RunToEnd(installed.Path(QStringLiteral("bin/glimmerset-cli")),
                               {QStringLiteral("read"), pdf, QStringLiteral("--out"), folder.filePath(QStringLiteral("blank"))});
  ASSERT_TRUE(result);
  // Status 2 and this exact message show that the installed page program was found and ran, and
  // that it found no grid. Anything else means it failed earlier.
  EXPECT_EQ(result->status, 2);
  EXPECT_EQ(result->err.trimmed(), QStringLiteral("No letter grid found in ") + pdf);
}

TEST_F(InstallTest, TheInstalledProgramAnswersOnTheTerminalWithoutADisplay) {
  QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) bare.remove(QLatin1String(name));
  const struct {
    QStringList arguments;
    int status;
    const char* out;
    const char* err;
  } cases[] = {
      {{"--version"}, 0, "Glimmerset " GLIMMERSET_VERSION "\n", ""},
      {{"--help"}, 0, "Usage: glimmerset [FILE.glm]\n", ""},
      {{"--frobnicate"}, 2, "", "Usage: glimmerset"},
      {{"one.glm", "two.glm"}, 2, "", "Usage: glimmerset"},
  };
  for (const auto& c : cases) {
    // The faulty lines need Qt's own options out of the way first, so they run offscreen.
    QProcessEnvironment environment = bare;
    if (c.status != 0) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const auto result = RunToEnd(installed.Program(), c.arguments, environment);
    // The arguments joined by spaces, such as "one.glm two.glm", label every failure of this case.
    const std::string said = c.arguments.join(' ').toStdString();
    ASSERT_TRUE(result) << said;
    EXPECT_EQ(result->status, c.status) << said;
    // Qt may add its own warnings on the error channel; the usage text is in it all the same.
    const QString out = QString::fromLatin1(c.out), err = QString::fromLatin1(c.err);
    // When no output is expected, standard output must be empty. Otherwise only its start must
    // match, so --help may print more after the usage line.
    EXPECT_TRUE(out.isEmpty() ? result->out.isEmpty() : result->out.startsWith(out)) << said << ": " << result->out.toStdString();
    // For the cases expecting status 0 the expected text is "", which every string contains. There
    // the empty-error check below does the work.
    EXPECT_TRUE(result->err.contains(err)) << said << ": " << result->err.toStdString();
    if (c.status == 0) {
      EXPECT_TRUE(result->err.isEmpty()) << said << ": " << result->err.toStdString();
    }
  }
}

// Whether the process catches the signal yet (the "SigCgt" mask of /proc/PID/status).
bool Catches(qint64 pid, int number) {
  // /proc/<pid>/status exists only on Linux and only while the process lives. An unreadable file
  // counts as "not caught".
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("SigCgt:")) return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (number - 1)) & 1;
  return false;
}

template <typename Condition>
bool WaitFor(Condition condition, int milliseconds) {
  // The condition is checked before the deadline, every 20 ms. A condition already true returns
  // true at once, even with a wait of 0.
  QDeadlineTimer deadline(milliseconds);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(20);
  }
  return true;
}

// The installed program run offscreen with fresh settings and a private PulseAudio with a null
// sink, so that its sounds open. It is asked to stop with SIGTERM, which closes the window and
// saves the settings; a message box left open (a file it did not find) keeps it running.
class InstalledProgramTest : public InstallTest {
 protected:
  void SetUp() override {
    InstallTest::SetUp();
    // The base ASSERT returns only from InstallTest::SetUp. This check keeps a failed install from
    // going on to start PulseAudio.
    if (HasFatalFailure()) return;
    const QString pulse = Tool("pulseaudio");
    if (pulse.isEmpty()) GTEST_SKIP() << "pulseaudio is not installed";
    ASSERT_TRUE(home.isValid());
    environment = QProcessEnvironment::systemEnvironment();
    // PULSE_SERVER is removed so nothing reaches the tester's own sound server. It is set again
    // below, once the private server's socket exists.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "PULSE_SERVER"}) environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("HOME"), home.path());
    // HOME and XDG_RUNTIME_DIR in the temporary folder keep PulseAudio's runtime files there.
    // XDG_CONFIG_HOME is where RunAndStop later reads the saved settings.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString socket = home.filePath(QStringLiteral("pulse-socket"));
    server.setProcessEnvironment(environment);
    // The server runs in the foreground and never exits when idle. It is not system-wide, skips
    // its default script and writes no pid file. It loads only a null sink named glimmer and an
    // anonymous unix socket at the given path.
    server.start(pulse, {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--system=false"),
                         QStringLiteral("-n"), QStringLiteral("--use-pid-file=no"),
                         QStringLiteral("--load=module-null-sink sink_name=glimmer"),
                         QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    // The wait ends when the socket file appears or the server ends, up to 10 s. Not started, a
    // wait run out, or a server that ended all skip the test.
    if (!server.waitForStarted() || !WaitFor([&] { return QFile::exists(socket) || server.state() == QProcess::NotRunning; }, 10000) ||
        server.state() == QProcess::NotRunning)
      GTEST_SKIP() << "PulseAudio could not be started here";
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
  }

  void TearDown() override {
    // The program goes first, then its sound server. Each still running is killed and given up to
    // 5 s to end; ones already ended are left alone.
    for (QProcess* process : {&program, &server}) {
      if (process->state() == QProcess::NotRunning) continue;
      process->kill();
      process->waitForFinished(5000);
    }
  }

  // Starts the installed program with these arguments from another folder, lets it start up,
  // asks it to stop and returns the settings it saved.
  std::unique_ptr<QSettings> RunAndStop(const QStringList& arguments) {
    program.setProcessEnvironment(environment);
    // The home folder is the working folder, so a relative puzzle name on the command line
    // resolves against it.
    program.setWorkingDirectory(home.path());
    program.start(installed.Program(), arguments);
    EXPECT_TRUE(program.waitForStarted());
    // The program counts as started once it catches SIGTERM. A SIGTERM sent earlier would take the
    // default action and end it as a crash, failing the exit checks below.
    EXPECT_TRUE(WaitFor([&] { return Catches(program.processId(), SIGTERM) || program.state() == QProcess::NotRunning; }, 60000));
    // If the program ended before catching SIGTERM, its error output explains why.
    EXPECT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    EXPECT_TRUE(program.waitForFinished(30000))
        << "the program did not close: a message box is waiting, so something was not found";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    // The settings file is opened in any case, even after a failure. Callers check HasFailure
    // before they read it.
    return std::make_unique<QSettings>(home.filePath(QStringLiteral("config/Marlock/Glimmerset.conf")), QSettings::IniFormat);
  }

  QString CopyDemo(const char* from, const QString& to) {
    const QString target = home.filePath(to);
    // Missing parent folders are made first, because QFile::copy does not create them and fails on
    // an existing target.
    QDir().mkpath(QFileInfo(target).path());
    EXPECT_TRUE(QFile::copy(installed.ProgramFolder() + QStringLiteral("/Demo/") + QLatin1String(from), target));
    return target;
  }

  QTemporaryDir home;
  QProcessEnvironment environment;
  QProcess server;
  QProcess program;
};

TEST_F(InstalledProgramTest, ANamedGridOpensWithTheAnswersBesideIt) {
  // Both copies share the base name zoo. That is how the program can find the answers beside the
  // grid when only the grid is named.
  const QString grid = CopyDemo("Simple.glm", QStringLiteral("puzzles/zoo.glm"));
  const QString answers = CopyDemo("Simple.ans", QStringLiteral("puzzles/zoo.ans"));
  const auto saved = RunAndStop({QStringLiteral("puzzles/zoo.glm")});  // relative to the working folder
  // After a failed run the settings may be missing or stale, so they are not compared.
  if (HasFailure()) return;
  EXPECT_EQ(saved->value(QStringLiteral("gridfile")).toString(), grid);
  EXPECT_EQ(saved->value(QStringLiteral("answerfile")).toString(), answers);
  // Its sounds were found in its own folder beside the installed executable.
  EXPECT_EQ(QDir::cleanPath(saved->value(QStringLiteral("SoundDir")).toString()), installed.ProgramFolder() + QStringLiteral("/Program Files"));
}

TEST_F(InstalledProgramTest, ANamedGridWithoutAnswersLeavesTheDemoAnswersRemembered) {
  const QString grid = CopyDemo("Movies.glm", QStringLiteral("lone.glm"));
  // The absolute path is passed here, unlike the relative name in the test above.
  const auto saved = RunAndStop({grid});
  if (HasFailure()) return;
  EXPECT_EQ(saved->value(QStringLiteral("gridfile")).toString(), grid);
  // The first-run answer file is the capital-cities demo, found (in its real letter case) in Demo/.
  EXPECT_EQ(saved->value(QStringLiteral("answerfile")).toString(), installed.ProgramFolder() + QStringLiteral("/Demo/CityAns.ans"));
}

TEST_F(InstalledProgramTest, WithoutArgumentsAFirstStartOpensTheCapitalCitiesDemo) {
  // The fresh HOME holds no settings, so this is a first start and the program falls back to its
  // demo.
  const auto saved = RunAndStop({});
  if (HasFailure()) return;
  EXPECT_EQ(saved->value(QStringLiteral("gridfile")).toString(), installed.ProgramFolder() + QStringLiteral("/Demo/Citys.glm"));
  EXPECT_EQ(saved->value(QStringLiteral("answerfile")).toString(), installed.ProgramFolder() + QStringLiteral("/Demo/CityAns.ans"));
}

}  // namespace
