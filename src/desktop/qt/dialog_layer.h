// Shows the platform's alerts and sheets inside the window, one at a time, over everything else.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "base/lifetime.h"

class QBoxLayout;
class QPushButton;

namespace zelvo {

class Screen;

/// Its answer is a position from 1 among the choices and then the buttons, or 0 when it was dismissed.
struct Dialog {
  /// The labels of a button that copies the message, or `text` where one is given, before and after.
  struct Copy {
    std::string label;
    std::string doneLabel;
    std::string text;
  };

  std::string title;
  std::string message;
  std::vector<std::string> choices;
  std::optional<Copy> copy;
  std::vector<std::string> buttons;
};

class DialogLayer final : public QWidget {
 public:
  explicit DialogLayer(Screen& screen);
  ~DialogLayer() override;

  void enqueue(Lifetime lifetime, Dialog dialog, std::function<void(int answer)> answered);
  /// False when no dialog is showing.
  bool dismiss();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Request {
    Dialog dialog;
    std::function<void(int)> answered;
    std::unique_ptr<Scope> scope;
  };

  void answer(int position);
  void showFirst();
  QWidget* buildCard(const Dialog& dialog);
  QBoxLayout* buildButtons(const Dialog& dialog);
  QPushButton* buildAnswer(const std::string& label, int position);
  int pixels(double units) const;

  Screen& screen_;
  std::list<Request> requests_;
  QPointer<QWidget> card_;
  QPointer<QWidget> focusBefore_;
  Scope scope_;
};

}  // namespace zelvo
