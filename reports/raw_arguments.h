#pragma once

#include <QString>

#include <string>

// Command-line arguments are bytes; file names among them need not be UTF-8.
// DecodeArgument turns them into a QString for the option parser without
// losing any: valid UTF-8 is decoded, and every byte that is not valid UTF-8
// becomes the lone surrogate U+DC80 + byte, which no valid text contains.
// EncodeArgument gives the very bytes back, so "a\xff.png" and "a\xfe.png"
// stay two different files.
QString DecodeArgument(const std::string& bytes);
std::string EncodeArgument(const QString& text);
