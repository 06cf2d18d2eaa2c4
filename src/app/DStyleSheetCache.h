#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A theme's filled application style sheet, kept in the user's cache between
// starts: filling the templates and giving their icons the theme's colours
// took a sixth of the work before the window's first paint. The file holds
// one sheet per theme, under the digest of everything that sheet was made
// from; a sheet made from anything else (another build, another theme file,
// the program moved) is not found and is made again.
class DStyleSheetCache
{
public:
    // `folder` holds the sheets, `name` says whose (a theme's) this one is.
    DStyleSheetCache(const QString& folder, const QString& name);

    static QByteArray digest(const QStringList& sources);

    // The sheet kept under `digest`; empty when there is none or it was made
    // from other sources.
    QString find(const QByteArray& digest) const;
    // Replaces the kept sheet; false when it could not be written whole (the
    // sheet is then made again next time, nothing else).
    bool store(const QByteArray& digest, const QString& sheet) const;

private:
    QString m_path;
};
