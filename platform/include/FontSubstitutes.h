#pragma once

class QLocale;

// Style sheets and themes name Windows font families; map them to the Noto
// CJK families so text renders with a font that covers every language.
// Without a language, the Chinese forms come first unless a language chose
// already. Safe to call more than once; fonts already made follow a change.
void installWindowsFontSubstitutes();
// The same for texts in `language`: the order of the CJK families follows it.
void installWindowsFontSubstitutes(const QLocale& language);
