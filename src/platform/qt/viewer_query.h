#pragma once
// Which kinds of document the desktop has a program for, as `xdg-mime query default <type>` says:
// asked once for each kind (a MIME type, or x-scheme-handler/<scheme> for an address) and kept for
// the rest of the run.
//
// The question runs as a process of its own. The window waits for its answer only a moment; when
// the desktop is slower, the caller goes on without it, and the answer is kept when it comes (the
// question is not asked again while it is still out).

#include <QObject>
#include <QString>
#include <map>
#include <optional>

class QProcess;

namespace kv::qt {

// How long the window waits for the desktop's answer before it goes on without it.
inline constexpr int kViewerAnswerWaitMs = 250;

class ViewerQuery : public QObject {
  public:
    // `program`: the query program, xdg-mime found on the PATH when empty.
    explicit ViewerQuery(QString program = {});
    ~ViewerQuery() override;
    ViewerQuery(const ViewerQuery&) = delete;
    ViewerQuery& operator=(const ViewerQuery&) = delete;

    // Whether the desktop names a program for documents of kind `type`; nothing when it has not
    // answered within the wait, cannot answer (no query program, a failed query), or is still asked.
    std::optional<bool> HasProgramFor(const QString& type);

  private:
    struct Kind {
        QProcess* query = nullptr;   // the question while it is out
        std::optional<bool> answer;  // the desktop's answer
        bool answered = false;       // the question is settled (with or without an answer)
    };
    void Settle(const QString& type);

    QString program_;
    std::map<QString, Kind> kinds_;
};

}  // namespace kv::qt
