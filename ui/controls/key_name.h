#pragma once
// A key as the core's key map names it (form/key_map.h): the name the
// browser gives the same key, so that both views look keys up in one table.

#include <QKeyEvent>
#include <QObject>
#include <optional>
#include <string_view>

#include "form/controls.h"
#include "form/key_map.h"

namespace velmora {

// "ArrowLeft", "Enter", " ", "F10" …; empty for keys the map never names.
std::string_view KeyName(const QKeyEvent& event);

// The key map's action for the event on a control of that kind.
std::optional<form::KeyAction> KeyActionOf(form::Kind kind, const QKeyEvent& event);

// Gives a button (push button, radio button, check box) the key map's
// presses that Qt's button does not make itself: Enter presses it as the
// space bar does.
class PressOnEnter : public QObject {
 public:
  PressOnEnter(QObject* button, form::Kind kind) : QObject(button), kind_(kind) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  form::Kind kind_;
};

}  // namespace velmora
