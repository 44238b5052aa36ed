#pragma once
// What the start-up probes share: the window they wait for is drawn, they say so on standard output
// and end at once, before anything of an ordinary exit runs.
#include <unistd.h>
#include <QApplication>
#include <QEvent>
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
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* target = window_();
            if (target != nullptr && static_cast<QWidget*>(watched)->window() == target) {
                std::fputs("drawn\n", stdout);
                std::fflush(stdout);
                ::_exit(0);
            }
        }
        return false;
    }

  private:
    std::function<QWidget*()> window_;
};

}  // namespace kv::bench
