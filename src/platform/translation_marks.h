#pragma once
// Marks a text for the translation catalogue where Qt is not included (the
// model libraries): lupdate finds the mark, the window or the chart that shows
// the text looks it up in the given context when it draws it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
