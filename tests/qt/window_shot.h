#pragma once
// Keeping a shown window as a PNG beside the test executable, for a person to look at, and the small
// helpers the window tests share around it: a composite of a window over the main window, the colour
// count of a region, and an act on the next modal dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "platform/form.h"
#include "platform/qt/qt_host.h"

namespace kv::qt {

// The file `name` beside the test executable.
inline std::filesystem::path Kept(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// Saves `image` as `<name>.png` beside the test executable.
inline void Keep(const QImage& image, const std::string& name) {
    const std::filesystem::path file = Kept(name + ".png");
    ASSERT_TRUE(image.save(QString::fromStdString(file.string())));
    std::cout << "kept " << file.string() << "\n";
}

// Brings the windows up to date and saves `form`'s window as `<name>.png`.
inline void KeepWindowShot(QtHost& host, Form& form, const std::string& name) {
    host.SyncAll();
    QWidget* window = host.WindowOf(form);
    ASSERT_NE(window, nullptr) << name;
    Keep(window->grab().toImage(), name);
}

// The main window with `over` drawn where it stands on it.
inline QImage Composite(QtHost& host, Form& main, Form* over) {
    QImage shot = host.WindowOf(main)->grab().toImage();
    if (over != nullptr) {
        QWidget* window = host.WindowOf(*over);
        QPainter painter(&shot);
        painter.drawImage(window->pos() - host.WindowOf(main)->pos(), window->grab().toImage());
    }
    return shot;
}

// How many of the image's pixels inside `rect` have the colour `rgb`.
inline int CountColour(const QImage& image, const QRect& rect, QRgb rgb) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) == rgb) ++n;
        }
    }
    return n;
}

// Acts on the next modal dialog once it is open. The test fails when none has come up within
// `deadlineMs`, and the watch ends there: it never acts on a dialog of a later test.
inline void WhenModal(std::function<void(QWidget*)> act, int deadlineMs = 10000) {
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(5);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act, clock, deadlineMs] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(modal);
        } else if (clock->elapsed() > deadlineMs) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << "no modal window came up within " << deadlineMs << " ms";
        }
    });
    poll->start();
}

}  // namespace kv::qt
