#pragma once
// The note a window shows for a refused entry, found by its words (a note breaks its words over as
// many lines as its width needs).

#include <QLabel>
#include <QWidget>
#include <string>

#include "platform/qt/qt_convert.h"

namespace kv::qt {

inline QLabel* RefusalNoteOn(const QWidget* window, const std::string& refusal) {
    if (window == nullptr || refusal.empty()) return nullptr;
    // (A note's words are not joined to the numbers they start, as a message box's are.)
    const auto plain = [](QString text) { return text.remove(QChar(0x2060)).simplified(); };
    const QString words = plain(ToQt(refusal));
    QLabel* found = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->objectName() != QLatin1String("kvRefusalNote") || plain(label->text()) != words) continue;
        // A note put away keeps its last words: the one shown first.
        if (found == nullptr || (!found->isVisible() && label->isVisible())) found = label;
    }
    return found;
}

}  // namespace kv::qt
