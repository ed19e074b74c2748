#pragma once
// Message boxes by style code, answering 1 (OK) or 2 (Cancel). Texts are
// shown as plain text, never as rich text. Tests install ScriptedMessages,
// which records every box and answers from a script instead of showing it.

#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace kestrin {

inline constexpr int kStyleExclamation = 48;  // OK, exclamation icon
inline constexpr int kStyleInformation = 64;  // OK, information icon
inline constexpr int kStyleQuestion = 33;     // OK and Cancel, question icon

inline constexpr int kAnswerOK = 1;
inline constexpr int kAnswerCancel = 2;

// Shows a modal message box; returns 1 for OK, 2 for Cancel (also when a box
// with a Cancel button is closed otherwise). The pointer is normal while the
// box is up, also under ScriptedMessages.
int ShowMessage(const QString& text, int style, const QString& title);

struct ShownMessage {
  QString Title;
  QString Text;  // as given, line breaks untouched
  int Style = 0;
};

// While one exists, ShowMessage shows nothing: it records the box, runs the
// observer (to look at the windows at the moment the box is up) and answers
// with the next queued answer, or 1 when the queue is empty.
class ScriptedMessages {
 public:
  ScriptedMessages();
  ~ScriptedMessages();
  ScriptedMessages(const ScriptedMessages&) = delete;
  ScriptedMessages& operator=(const ScriptedMessages&) = delete;

  void QueueAnswer(int answer) { answers_.push_back(answer); }
  void OnShow(std::function<void(const ShownMessage&)> observer) { observer_ = std::move(observer); }

  const std::vector<ShownMessage>& Shown() const { return shown_; }
  int Count() const { return static_cast<int>(shown_.size()); }
  // The last box shown. Before any, a box of no title, text or style, so that
  // a test that expected one fails its checks instead of ending the program.
  const ShownMessage& Last() const {
    static const ShownMessage kNone;
    return shown_.empty() ? kNone : shown_.back();
  }
  void Clear() { shown_.clear(); }

  // Used by ShowMessage.
  static ScriptedMessages* Active();
  int Answer(const ShownMessage& message);

 private:
  std::deque<int> answers_;
  std::vector<ShownMessage> shown_;
  std::function<void(const ShownMessage&)> observer_;
  ScriptedMessages* previous_;
};

}  // namespace kestrin
