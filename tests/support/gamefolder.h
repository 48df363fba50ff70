#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

// A private home folder for one test: the documents folder is <home>/Documents
// and the game's folder is created only when a test asks for it.
class GameFolder
{
public:
    GameFolder()
    {
        QVERIFY(m_home.isValid());
        m_oldHome = qgetenv("HOME");
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + "/.config").toLocal8Bit());
        // QSettings reads XDG_CONFIG_HOME once per process: the program's own
        // settings go to this home too, never to the user's.
        setSettingsPath(m_home.path() + "/.config");
    }
    ~GameFolder()
    {
        qputenv("HOME", m_oldHome);
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        setSettingsPath(m_oldConfig.isEmpty() ? QString::fromLocal8Bit(m_oldHome) + "/.config"
                                              : QString::fromLocal8Bit(m_oldConfig));
    }
    GameFolder(const GameFolder &) = delete;
    GameFolder &operator=(const GameFolder &) = delete;

    QString home() const { return m_home.path(); }
    QString documents() const { return m_home.path() + "/Documents"; }
    QString game() const { return documents() + "/EA Games/The Sims 2"; }
    QString cheatFile() const { return game() + "/Config/userStartup.cheat"; }
    QString background() const { return game() + "/userBkg.bmp"; }

    // Creates a folder under the game's folder (and the game's folder itself).
    QString makeDir(const QString &relative) const
    {
        const QString path = relative.isEmpty() ? game() : game() + '/' + relative;
        QDir().mkpath(path);
        return path;
    }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
        f.write(bytes);
    }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    static void setSettingsPath(const QString &config)
    {
#ifdef Q_OS_WIN
        // Windows keeps native settings in the registry, which every test run
        // under one Wine prefix shares: an INI file in the home folder instead.
        QSettings::setDefaultFormat(QSettings::IniFormat);
#endif
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    }

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    QByteArray m_oldConfig;
};
