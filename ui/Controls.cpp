/*
 * Creates the dialogs' labels and buttons with their common settings, and lays out pairs of title
 * and value in a grid.
 */
#include "Controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

QLabel* NewLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Under Qt's default, AutoText, a text that looks like HTML would be rendered as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* NewTitle(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* NewButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

int AddTitledRows(QGridLayout& layout, std::initializer_list<std::pair<QString, QLabel*>> rows,
    QWidget* titleParent, int column)
{
    int row = 0;
    for (const auto& [title, value] : rows) {
        layout.addWidget(NewTitle(title, titleParent), row, column);
        // The row advances only once both widgets are placed; two pairs fill rows 0 and 1 and give
        // 2.
        layout.addWidget(value, row++, column + 1);
    }
    return row;
}
