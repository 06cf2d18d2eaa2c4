#pragma once

#include <QString>

// The About page's copyright line. The defaults file holds it in English;
// in the usual form "Copyright © <years> <holder>. All rights reserved." it
// reads in the chosen language with the years and the holder as written.
// Any other wording is the maker's own and is shown as it stands.
class DCopyrightNotice
{
public:
    // stored: the defaults file's text, in which "*" stands for a comma.
    static QString shown(const QString& stored);
};
