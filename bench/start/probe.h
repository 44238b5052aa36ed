#pragma once
// What the start-up probes share: once the window they wait for has been painted and put on the
// screen, they say so on standard output and end at once, before anything of an ordinary exit runs.
#include <unistd.h>
#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <functional>

namespace kv::bench {

class DrawnProbe : public QObject {
  public:
    // `window` answers the window to wait for, once there is one.
    explicit DrawnProbe(std::function<QWidget*()> window) : window_(std::move(window)) {
        QApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* target = window_();
            if (target != nullptr && static_cast<QWidget*>(watched)->window() == target) {
                seen_ = true;
                // The first paint of the window's widgets is part of one pass that paints them all
                // and flushes the window to the screen; the queued call runs after that pass.
                QMetaObject::invokeMethod(
                    this,
                    [] {
                        std::fputs("drawn\n", stdout);
                        std::fflush(stdout);
                        ::_exit(0);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

  private:
    std::function<QWidget*()> window_;
    bool seen_ = false;
};

}  // namespace kv::bench
