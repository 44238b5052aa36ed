#pragma once
// Keeping a shown window as a PNG beside the test executable, for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/form.h"
#include "platform/qt/qt_host.h"

namespace kv::qt {

// Brings the windows up to date and saves `form`'s window as `<name>.png`.
inline void KeepWindowShot(QtHost& host, Form& form, const std::string& name) {
    host.SyncAll();
    QWidget* window = host.WindowOf(form);
    ASSERT_NE(window, nullptr) << name;
    const QImage image = window->grab().toImage();
    const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / (name + ".png");
    ASSERT_TRUE(image.save(QString::fromStdString(file.string())));
    std::cout << "kept " << file.string() << "\n";
}

}  // namespace kv::qt
