#include "support/TestMain.h"

#include "app/graphicsIntegration.h"

#include <QImage>
#include <QImageReader>

// The program asks Qt for no OpenGL integration unless the user chose one,
// and reads the first window's pictures without loading Qt's image format
// plugins, which are all there again once released.
class tst_graphicsIntegration : public QObject
{
    Q_OBJECT

    QByteArray m_saved;
    bool m_wasSet = false;

private slots:
    void init()
    {
        m_wasSet = qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION");
        m_saved = qgetenv("QT_XCB_GL_INTEGRATION");
    }
    void cleanup()
    {
        if (m_wasSet)
            qputenv("QT_XCB_GL_INTEGRATION", m_saved);
        else
            qunsetenv("QT_XCB_GL_INTEGRATION");
    }

    void userChoiceIsKept_data()
    {
        QTest::addColumn<bool>("userSet");
        QTest::addColumn<QByteArray>("userValue");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("not set: none") << false << QByteArray() << QByteArray("none");
        QTest::newRow("GLX chosen") << true << QByteArray("xcb_glx") << QByteArray("xcb_glx");
        QTest::newRow("EGL chosen") << true << QByteArray("xcb_egl") << QByteArray("xcb_egl");
        QTest::newRow("set empty: Qt's default") << true << QByteArray("") << QByteArray("");
    }
    void userChoiceIsKept()
    {
        QFETCH(bool, userSet);
        QFETCH(QByteArray, userValue);
        QFETCH(QByteArray, expected);
        if (userSet)
            qputenv("QT_XCB_GL_INTEGRATION", userValue);
        else
            qunsetenv("QT_XCB_GL_INTEGRATION");
        skipUnusedOpenGl();
        QVERIFY(qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"));
        QCOMPARE(qgetenv("QT_XCB_GL_INTEGRATION"), expected);
    }

    // Only the first hold of a process counts: one function sees it through.
    void imageFormatPluginsWaitForRelease()
    {
        const QString png = QStringLiteral(":/images/orvaneLogo.png");
        const QString gif = QStringLiteral(":/images/Loading.gif");
        const QStyle* style = QApplication::style();

        holdImageFormatPlugins();
        QCOMPARE(QApplication::style(), style);
        QVERIFY(!QImage(png).isNull());
        QVERIFY(!QImageReader::supportedImageFormats().contains("gif"));
        QVERIFY(QImage(gif).isNull());
        // A second hold does not hide them again after a release.
        releaseImageFormatPlugins();
        holdImageFormatPlugins();

        for (const char* format : {"gif", "ico", "jpeg"})
            QVERIFY2(QImageReader::supportedImageFormats().contains(format), format);
        QVERIFY(!QImage(gif).isNull());
        QVERIFY(!QImage(png).isNull());
    }
};

ORVANE_TEST_MAIN(tst_graphicsIntegration)
#include "tst_graphicsIntegration.moc"
