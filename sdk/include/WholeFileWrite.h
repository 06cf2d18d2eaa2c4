#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// Writing a file through QSaveFile so that it holds every byte or stays as
// it was. QSaveFile alone writes its buffer out only while committing and
// commits whatever fitted when the disk filled up there; and a write cut
// short leaves no reason. Opened unbuffered and written here until every
// byte is out or the system refuses the rest, a refusal cancels the commit
// and errorString() says why as the system put it.
class WholeFileWrite
{
public:
    static bool open(QSaveFile& file);
    // The bytes into a file open(); false when the system refused some.
    static bool write(QSaveFile& file, const QByteArray& bytes);
    // Replaces path with bytes; *why says why not, as the system put it.
    static bool replace(const QString& path, const QByteArray& bytes, QString* why = nullptr);
};
