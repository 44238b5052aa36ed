#pragma once
// Keeping a shown window as a PNG beside the test executable, for a person to look at, and the small
// helpers the window tests share around it: a composite of a window over the main window, the colour
// count of a region, an act on the next modal dialog, and a click on a menu bar's item.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/qt/qt_host.h"

namespace kv::qt {

// The file `name` beside the test executable.
inline std::filesystem::path Kept(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// How many colours `image` shows, counted up to `enough`.
inline int ColoursShown(const QImage& image, int enough) {
    std::vector<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y) & 0xFFFFFF;
            if (std::find(seen.begin(), seen.end(), rgb) != seen.end()) continue;
            seen.push_back(rgb);
            if (static_cast<int>(seen.size()) >= enough) return enough;
        }
    }
    return static_cast<int>(seen.size());
}

// Saves `image` as `<name>.png` beside the test executable. A kept picture shows something: it has
// a size, and more colours than a blank window or a single fill.
inline void Keep(const QImage& image, const std::string& name) {
    EXPECT_FALSE(image.isNull()) << name;
    EXPECT_GE(image.width(), 20) << name;
    EXPECT_GE(image.height(), 20) << name;
    EXPECT_GE(ColoursShown(image, 4), 4) << name << " is blank";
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

// Whether `control` is shown at its designed place (twips, in its container) and size, as a person
// sees it: its widget visible, at left / 15 and top / 15 pixels.
inline void ExpectShownAt(QtHost& host, Control& control, double left, double top) {
    QWidget* widget = host.WidgetOf(control);
    ASSERT_NE(widget, nullptr) << control.Name();
    EXPECT_TRUE(widget->isVisible()) << control.Name();
    EXPECT_EQ(widget->pos(), QPoint(static_cast<int>(left / 15), static_cast<int>(top / 15))) << control.Name();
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

// A click of the left button on the menu bar's item `caption`, handed to its window as the window
// system hands it over.
inline void ClickBarItem(QMenuBar* bar, const QString& caption) {
    QAction* item = nullptr;
    for (QAction* a : bar->actions()) {
        if (a->text() == caption) item = a;
    }
    ASSERT_NE(item, nullptr) << caption.toStdString();
    const QPoint at = bar->actionGeometry(item).center();
    QWindow* window = bar->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint local = bar->mapTo(bar->window(), at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, local, bar->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &e);
    }
}

}  // namespace kv::qt
