#include "qt/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QString>

#include "qt/qt_window.h"

namespace qtui {

namespace {

// Modal over the window the participant is working in, if there is one.
QWidget* dialogParent() {
  QWidget* active = QApplication::activeWindow();
  return active && active->isVisible() ? active : nullptr;
}

// A message box under the program's title, its text shown as typed.
QPointer<QMessageBox> messageBox(QMessageBox::Icon icon, std::string_view text) {
  QPointer<QMessageBox> box = new QMessageBox(dialogParent());
  box->setIcon(icon);
  box->setWindowTitle(displayText(ui::kApplicationTitle));
  box->setTextFormat(Qt::PlainText);
  box->setText(displayText(text));
  return box;
}

}  // namespace

std::string QtDialogs::inputBox(std::string_view prompt, std::string_view title) {
  // On the heap: should the parent go while the dialog runs, it takes the
  // dialog with it.
  QPointer<QInputDialog> dialog = new QInputDialog(dialogParent());
  dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  dialog->setInputMode(QInputDialog::TextInput);
  dialog->setWindowTitle(displayText(title));
  dialog->setLabelText(displayText(prompt));
  if (auto* label = dialog->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
    label->setTextFormat(Qt::PlainText);
  }
  dialog->setTextValue(QString());
  dialog->setOkButtonText(QStringLiteral("OK"));
  dialog->setCancelButtonText(QStringLiteral("Отмена"));
  const bool accepted = dialog->exec() == QDialog::Accepted;
  if (!dialog) return {};
  const std::string text = accepted ? dialog->textValue().toStdString() : std::string();
  delete dialog;
  return text;
}

ui::Answer QtDialogs::askYesNo(std::string_view text) {
  QPointer<QMessageBox> box = messageBox(QMessageBox::Question, text);
  box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box->button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
  box->button(QMessageBox::No)->setText(QStringLiteral("Нет"));
  box->setDefaultButton(QMessageBox::Yes);
  box->exec();
  // The close box and Escape answer No.
  const bool yes = box && box->clickedButton() == box->button(QMessageBox::Yes);
  delete box;
  return yes ? ui::Answer::Yes : ui::Answer::No;
}

void QtDialogs::showError(std::string_view text) {
  QPointer<QMessageBox> box = messageBox(QMessageBox::Critical, text);
  box->setStandardButtons(QMessageBox::Ok);
  box->exec();
  delete box;
}

}  // namespace qtui
