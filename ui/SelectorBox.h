#pragma once

#include <QString>

class QComboBox;
class QWidget;

// A selector: a pick-only drop-down list named `name` whose entries are report texts, kept
// sorted (SelectorRefill fills it). Only the user's picks emit QComboBox::activated, so the
// dialogs run their change handlers on that signal alone. Its size fits its widest entry, as
// QComboBox::AdjustToContents has it.
QComboBox* NewSelector(const QString& name, QWidget* parent);
