// The filled style sheets kept between starts: a sheet is found only under
// the digest it was kept with, each theme keeps its own, a sheet that cannot
// be written leaves nothing to find, and a kept file that is not whole is
// not applied.
#include "support/LockedFolder.h"
#include "support/TestMain.h"

#include "app/DStyleSheetCache.h"

#include <QFile>
#include <QTemporaryDir>

class tst_DStyleSheetCache : public QObject
{
    Q_OBJECT

private slots:
    void keptSheetIsFoundUnderItsDigest()
    {
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("sheets"));
        const DStyleSheetCache cache(folder, QStringLiteral("theme0"));
        const QByteArray digest
            = DStyleSheetCache::digest({QStringLiteral("program"), QStringLiteral("rgba(1, 2, 3, 255)")});
        QVERIFY(cache.find(digest).isEmpty());

        const QString sheet = QStringLiteral("QLabel { color: rgba(1, 2, 3, 255); }\nQFrame#é { border: none; }\n");
        QVERIFY(cache.store(digest, sheet));
        QCOMPARE(cache.find(digest), sheet);
        QCOMPARE(DStyleSheetCache(folder, QStringLiteral("theme0")).find(digest), sheet);

        // Made from anything else, the kept sheet is not the one asked for.
        const QByteArray other
            = DStyleSheetCache::digest({QStringLiteral("program"), QStringLiteral("rgba(1, 2, 4, 255)")});
        QVERIFY(other != digest);
        QVERIFY(cache.find(other).isEmpty());
        // A newer sheet of the same theme takes the older one's place.
        QVERIFY(cache.store(other, QStringLiteral("QLabel {}")));
        QCOMPARE(cache.find(other), QStringLiteral("QLabel {}"));
        QVERIFY(cache.find(digest).isEmpty());
    }

    void eachThemeKeepsItsOwn()
    {
        QTemporaryDir root;
        const DStyleSheetCache dark(root.path(), QStringLiteral("theme0"));
        const DStyleSheetCache light(root.path(), QStringLiteral("theme1"));
        const QByteArray digest = DStyleSheetCache::digest({QStringLiteral("same sources")});
        QVERIFY(dark.store(digest, QStringLiteral("dark")));
        QVERIFY(light.store(digest, QStringLiteral("light")));
        QCOMPARE(dark.find(digest), QStringLiteral("dark"));
        QCOMPARE(light.find(digest), QStringLiteral("light"));
    }

    // Where one source ends and the next begins is part of the digest.
    void sourcesKeepTheirBounds()
    {
        QCOMPARE(DStyleSheetCache::digest({QStringLiteral("ab"), QStringLiteral("c")}),
                 DStyleSheetCache::digest({QStringLiteral("ab"), QStringLiteral("c")}));
        QVERIFY(DStyleSheetCache::digest({QStringLiteral("ab"), QStringLiteral("c")})
                != DStyleSheetCache::digest({QStringLiteral("a"), QStringLiteral("bc")}));
        QVERIFY(DStyleSheetCache::digest({QStringLiteral("abc")})
                != DStyleSheetCache::digest({QStringLiteral("ab"), QStringLiteral("c")}));
    }

    // The sheets are kept without waiting for the disk: after a power cut the
    // file may be short, or padded, or still of an older build's layout.
    void damagedFileIsNotFound_data()
    {
        QTest::addColumn<int>("keep"); // bytes kept of the whole file; -1: all
        QTest::addColumn<QByteArray>("append");
        QTest::addColumn<bool>("found");
        QTest::newRow("whole") << -1 << QByteArray() << true;
        QTest::newRow("last byte lost") << -2 << QByteArray() << false;
        QTest::newRow("only the first line") << 0 << QByteArray() << false;
        QTest::newRow("empty") << 1 << QByteArray() << false;
        QTest::newRow("zeros after the end") << -1 << QByteArray(8, '\0') << false;
    }

    void damagedFileIsNotFound()
    {
        QFETCH(int, keep);
        QFETCH(QByteArray, append);
        QFETCH(bool, found);
        QTemporaryDir root;
        const DStyleSheetCache cache(root.path(), QStringLiteral("theme0"));
        const QByteArray digest = DStyleSheetCache::digest({QStringLiteral("program")});
        const QString sheet = QStringLiteral("QLabel { color: red; }\n");
        QVERIFY(cache.store(digest, sheet));

        QFile file(root.filePath(QStringLiteral("theme0.qss")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        const int headerEnd = bytes.indexOf('\n') + 1;
        if (keep == 0)
            bytes.truncate(headerEnd);
        else if (keep > 0)
            bytes.truncate(keep - 1);
        else
            bytes.chop(-keep - 1);
        bytes += append;
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();

        QCOMPARE(cache.find(digest), found ? sheet : QString());
    }

    // A file kept by an older build holds the digest alone on its first line.
    void olderLayoutIsNotFound()
    {
        QTemporaryDir root;
        const QByteArray digest = DStyleSheetCache::digest({QStringLiteral("program")});
        QFile file(root.filePath(QStringLiteral("theme0.qss")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(digest + "\nQLabel {}\n");
        file.close();
        QVERIFY(DStyleSheetCache(root.path(), QStringLiteral("theme0")).find(digest).isEmpty());
    }

    void unwritableFolderKeepsNothing()
    {
        QTemporaryDir root;
        LockedFolder locked(root.path());
        if (!locked.locked())
            QSKIP("the file system can neither make the folder read-only nor immutable");
        const DStyleSheetCache cache(root.filePath(QStringLiteral("sheets")), QStringLiteral("theme0"));
        const QByteArray digest = DStyleSheetCache::digest({QStringLiteral("program")});
        QVERIFY(!cache.store(digest, QStringLiteral("QLabel {}")));
        QVERIFY(cache.find(digest).isEmpty());
    }
};

ORVANE_TEST_MAIN(tst_DStyleSheetCache)
#include "tst_DStyleSheetCache.moc"
