// What the profile store keeps within reach: it never writes a file larger
// than it reads back, and it clears away the temporary files a killed write
// left beside its own files, never a copy the user made there.
#include "support/StoreTestSupport.h"
#include "support/TestMain.h"

#include "sdk/include/StoreFileChecks.h"
#include "sdk/include/StoreWriteBatch.h"
#include "sdk/store/StoreFileCache.h"
#include "sdk/store/StoreFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace StoreTestSupport;

namespace {

constexpr qint64 kLimit = qint64(kStoreMaxFileMegabytes) * 1024 * 1024;

// Adds `count` more entries of one kind to the file at path, numbered from
// `first`, as one write; true when the store took them. Numbers are written
// with six digits, so every entry adds the same number of bytes.
using Grow = std::function<bool(const QByteArray& path, int first, int count)>;

bool addTextKeys(const QByteArray& path, int first, int count, const QByteArray& text)
{
    StoreWriteBatch batch;
    for (int code = first; code < first + count; ++code) {
        if (!COrvaneXML_AddProFileMacroWithKeyInfoItem(path, "1", QByteArray::number(100000 + code), "K", "6", "1", "1",
                                                       text))
            return false;
    }
    return batch.commit();
}

bool addMacroEvents(const QByteArray& path, int first, int count)
{
    std::list<macroEventItem> events;
    for (int mark = first; mark < first + count; ++mark)
        events.splice(events.end(), keyPress(QByteArray::number(100000 + mark), "4", "A"));
    return COrvaneXML_AddKeyOrMouseEventItem(path, events, "1");
}

constexpr const char* kOwnNames[] = {"appProfile_Default.xml", "appProfile_FN.xml", "appProfile_Magnetic.xml",
                                     "appMacro.xml", "SeniorKeyConfig.xml"};

QByteArray readFile(const QString& path)
{
    return readFileBytes(QFile::encodeName(path));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// A store file with current profile 1, made as the store makes one.
bool createStoreFile(const QString& file)
{
    StoreFileCache cache;
    return cache.create(file, [](StoreDocument& doc) { doc.currentProfile = 1; });
}

// Has a child process write bytes as path the way the store writes, with
// no file of its allowed past `limit` bytes: the system kills it in the
// middle of the write, as a crash or a kill would. The signal that ended
// the child, 0 when it ended by itself, -1 when it could not be started.
int writeInAProcessKilledMidway(const QString& path, const QByteArray& bytes, rlim_t limit)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        const rlimit noCore{0, 0};
        const rlimit size{limit, limit};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::signal(SIGXFSZ, SIG_DFL);
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0)
            ::_exit(2);
        StoreFileWriter::write({path, bytes, true, false});
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return -1;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
        return -1;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// What the store reads of the file: its profiles or macros, whichever it is.
bool readable(const QByteArray& path)
{
    std::vector<profileNodeInfo> profiles;
    std::list<macroNodeInfo> macros;
    return path.endsWith("appMacro.xml") ? COrvaneXML_SelectMacroAllNodes(path, &macros) && !macros.empty()
                                         : COrvaneXML_SelectProFileAllNodes(path, &profiles) && !profiles.empty();
}

} // namespace

Q_DECLARE_METATYPE(Grow)

class tst_storeFileLimits : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        COrvaneXML_SetOwnFolder(QFile::encodeName(m_dir->path()));
    }

    void cleanup() { COrvaneXML_SetOwnFolder(nullptr); }

    void writesStayWithinWhatIsRead_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Grow>("grow");

        const QByteArray plain(4000, 'x');
        // Escaped on the way out, so the file grows five times as fast as
        // the texts the user typed.
        const QByteArray marked = QByteArray(2000, '<') + QByteArray(2000, '&');
        QTest::newRow("key texts") << "appProfile_Default.xml"
                                   << Grow([plain](const QByteArray& path, int first, int count) {
                                          return addTextKeys(path, first, count, plain);
                                      });
        QTest::newRow("key texts with < and &")
            << "appProfile_FN.xml" << Grow([marked](const QByteArray& path, int first, int count) {
                   return addTextKeys(path, first, count, marked);
               });
        QTest::newRow("macro events") << "appMacro.xml" << Grow(addMacroEvents);
    }

    // A change that would carry a file past the size the store reads is
    // refused with that reason, and the file stays as it was and readable;
    // up to the limit everything is written and read back.
    void writesStayWithinWhatIsRead()
    {
        QFETCH(QString, file);
        QFETCH(Grow, grow);
        const QByteArray path = pathIn(*m_dir, file);
        if (file == QLatin1String("appMacro.xml")) {
            QVERIFY(COrvaneXML_CreateXMLFile(path));
            QVERIFY(COrvaneXML_CreateMacroXmlParentNode(path, "1", "Macro1"));
        } else {
            QVERIFY(createLayerFile(path, 1, 1));
        }

        // How much one entry adds, to come close to the limit in one write.
        QVERIFY(grow(path, 1, 1));
        const qint64 one = QFileInfo(QFile::decodeName(path)).size();
        QVERIFY(grow(path, 2, 1));
        const qint64 step = QFileInfo(QFile::decodeName(path)).size() - one;
        QVERIFY(step > 0);
        const int fits = int((kLimit - one - step) / step) - 1;
        QVERIFY(grow(path, 3, fits));
        QVERIFY(!COrvaneXML_LastWriteTooLarge());
        const QByteArray full = readFileBytes(path);
        QVERIFY2(full.size() > kLimit - 3 * step && full.size() <= kLimit, QByteArray::number(full.size()));
        QVERIFY(readable(path));

        // One write that would cross it, then several that cross it together.
        QVERIFY(!grow(path, 3 + fits, 3));
        QVERIFY(COrvaneXML_LastWriteTooLarge());
        QCOMPARE(readFileBytes(path), full);
        QVERIFY(readable(path));
        QCOMPARE(COrvaneXML_FileState(path), int(StoreFileReadable));
        QVERIFY(!grow(path, 3 + fits, 200));
        QVERIFY(COrvaneXML_LastWriteTooLarge());
        QCOMPARE(readFileBytes(path), full);
        QVERIFY(readable(path));

        // A later write that fits is written, and says nothing of size.
        if (file == QLatin1String("appMacro.xml")) {
            QVERIFY(COrvaneXML_ModifyMacroNodeName(path, "1", "M"));
        } else {
            QVERIFY(COrvaneXML_ModifyProfileNodeInfo(path, "1", "P"));
        }
        QVERIFY(readFileBytes(path) != full);
        QVERIFY(!COrvaneXML_LastWriteTooLarge());
        QVERIFY(readable(path));
    }

    // What the user put beside a store file (a copy under another name, an
    // earlier version) is theirs: no start of the program takes it away.
    // Names of the kind earlier versions gave their temporaries cannot be
    // told from such a copy and stay as well.
    void copiesBesideStoreFilesSurviveEveryStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("copy");
        for (const char* name : kOwnNames) {
            for (const char* suffix :
                 {".backup", ".before", ".edited", ".bak-2", ".old", ".AbCdEf", ".bak.new", ".bak.QwErTy"})
                QTest::addRow("%s%s", name, suffix) << name << QString::fromLatin1(name) + QLatin1String(suffix);
        }
    }
    void copiesBesideStoreFilesSurviveEveryStart()
    {
        QFETCH(QString, name);
        QFETCH(QString, copy);
        const QString folder = keyboardFolder();
        const QString file = folder + QLatin1Char('/') + name;
        QVERIFY(createStoreFile(file));
        const QByteArray kept = "<?xml version=\"1.0\"?>\n<orvaneStore version=\"1\"/>\n<!-- " + copy.toUtf8() + " -->";
        writeFile(folder + QLatin1Char('/') + copy, kept);

        for (int start = 1; start <= 3; ++start) {
            StoreFileCache run;
            run.setOwnFolder(m_dir->path());
            QVERIFY(run.document(file));
            QVERIFY(run.modify(file, [start](StoreDocument& doc) {
                doc.currentProfile = start;
                return StoreFileCache::Edit::Changed;
            }));
            std::list<storeRecoveryInfo> notes;
            run.takeRecoveryNotes(&notes);
            QVERIFY(notes.empty());
            QCOMPARE(readFile(folder + QLatin1Char('/') + copy), kept);
        }
    }

    // A write the system kills half-way leaves its temporary file beside the
    // store file, which keeps its earlier version; the next start clears
    // that temporary away, and only that. Outside the program's folder the
    // same is not the store's to clear.
    void killedWriteLeavesNothingAfterTheNextStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inOwnFolder");
        for (const char* name : kOwnNames) {
            QTest::addRow("%s", name) << name << true;
            QTest::addRow("%s outside the program's folder", name) << name << false;
        }
    }
    void killedWriteLeavesNothingAfterTheNextStart()
    {
        QFETCH(QString, name);
        QFETCH(bool, inOwnFolder);
        QTemporaryDir outside;
        const QString folder = inOwnFolder ? keyboardFolder() : outside.path();
        const QString file = folder + QLatin1Char('/') + name;
        QVERIFY(createStoreFile(file));
        const QStringList copies{name + QStringLiteral(".backup"), name + QStringLiteral(".AbCdEf")};
        for (const QString& copy : copies)
            writeFile(folder + QLatin1Char('/') + copy, copy.toUtf8());
        const QByteArray before = readFile(file);
        const QStringList namesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden);

        const int killedBy = writeInAProcessKilledMidway(file, QByteArray(64 * 1024, 'x'), 4096);
        if (killedBy < 0)
            QSKIP("this system cannot limit the size of a file");
        QCOMPARE(killedBy, SIGXFSZ);
        QCOMPARE(readFile(file), before);
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        for (const QString& present : namesBefore + QStringList{name + QStringLiteral(".bak")})
            left.removeAll(present);
        QCOMPARE(left.size(), 1);
        const QString temporary = folder + QLatin1Char('/') + left.front();
        QCOMPARE(QFileInfo(temporary).size(), qint64(4096));

        StoreFileCache next;
        next.setOwnFolder(m_dir->path());
        const StoreDocument* document = next.document(file);
        QVERIFY(document);
        QCOMPARE(document->currentProfile.value_or(0), 1);
        QCOMPARE(QFileInfo::exists(temporary), !inOwnFolder);
        for (const QString& copy : copies)
            QCOMPARE(readFile(folder + QLatin1Char('/') + copy), copy.toUtf8());
        QCOMPARE(readFile(file), before);
    }

private:
    // A keyboard's folder of its own under the program's.
    QString keyboardFolder()
    {
        const QString folder = m_dir->path() + QStringLiteral("/OV68M/serial%1").arg(++m_keyboards);
        [&] { QVERIFY(QDir().mkpath(folder)); }();
        return folder;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    int m_keyboards = 0;
};

ORVANE_TEST_MAIN(tst_storeFileLimits)
#include "tst_storeFileLimits.moc"
