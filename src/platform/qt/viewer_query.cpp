/*
 * Asks the desktop, through a separate process run once per document type, whether it names a
 * default program for that type, and keeps the outcome per type in kinds_. HasProgramFor starts
 * the process on first use and waits briefly. The process's finished or failed-to-start signal
 * calls Settle, which records the answer and releases the process, so later calls return the kept
 * result without asking again.
 */
#include "platform/qt/viewer_query.h"

#include <QProcess>
#include <QStandardPaths>
#include <utility>

namespace kv::qt {

ViewerQuery::ViewerQuery(QString program) : program_(std::move(program)) {
    if (program_.isEmpty()) program_ = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
}

ViewerQuery::~ViewerQuery() {
    // A question still out is given up.
    for (auto& [type, kind] : kinds_) {
        if (kind.query == nullptr) continue;
        // Disconnected first, so the killed process finishing does not call Settle on an object
        // that is being destroyed.
        kind.query->disconnect(this);
        kind.query->kill();
        kind.query->waitForFinished(kViewerAnswerWaitMs);
        delete kind.query;
        kind.query = nullptr;
    }
}

std::optional<bool> ViewerQuery::HasProgramFor(const QString& type) {
    if (program_.isEmpty() || type.isEmpty()) return std::nullopt;
    // operator[] adds an empty entry for a new type; std::map keeps this reference valid while
    // other entries are added.
    Kind& kind = kinds_[type];
    if (!kind.answered && kind.query == nullptr) {
        // Arguments go to the query as a list; no command shell reads them.
        auto* query = new QProcess(this);
        kind.query = query;
        query->setStandardInputFile(QProcess::nullDevice());
        query->setStandardErrorFile(QProcess::nullDevice());
        connect(query, &QProcess::finished, this, [this, type] { Settle(type); });
        connect(query, &QProcess::errorOccurred, this, [this, type](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) Settle(type);
        });
        query->start(program_, {QStringLiteral("query"), QStringLiteral("default"), type});
    }
    // The finished signal can fire inside this wait, so Settle fills kind.answer before it is
    // returned; after a timeout the answer stays empty and the next call waits again.
    if (!kind.answered && kind.query != nullptr) kind.query->waitForFinished(kViewerAnswerWaitMs);
    return kind.answer;
}

void ViewerQuery::Settle(const QString& type) {
    auto it = kinds_.find(type);
    if (it == kinds_.end() || it->second.query == nullptr) return;
    Kind& kind = it->second;
    QProcess* query = kind.query;
    kind.query = nullptr;
    kind.answered = true;
    if (query->exitStatus() == QProcess::NormalExit && query->exitCode() == 0 &&
        query->error() != QProcess::FailedToStart) {
        // Any non-blank output counts as a named program. A nonzero or crashed exit leaves the
        // answer empty but still marks it settled, so the type is not asked again.
        kind.answer = !query->readAllStandardOutput().trimmed().isEmpty();
    }
    // deleteLater, because Settle runs from inside the process's own signal.
    query->deleteLater();
}

}  // namespace kv::qt
