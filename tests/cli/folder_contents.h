#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <dirent.h>

// What a run left on disk, for the tests of orbelin-chart's outputs.

// A file's bytes; empty when it cannot be read.
inline QByteArray ContentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a file's bytes; a file that cannot be written fails the test.
inline void WriteFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(contents), contents.size());
}

// The names in a folder as the bytes the file system holds, hidden ones too.
inline std::set<std::string> NamesIn(const QString& folder)
{
    std::set<std::string> names;
    if (DIR* dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.insert(name);
        }
        ::closedir(dir);
    }
    return names;
}
