/*
 * Answers accessibility clients straight from the line edit, keeping no copy of its text, cursor
 * or selection. Setting the value, deleting and inserting all end in replaceText(), which selects
 * a range and inserts over it. Ranges run from a start offset up to, but not including, an end
 * offset.
 */
#include "boundeditinterface.h"

#include "boundedit.h"

#include <algorithm>

BoundEditInterface::BoundEditInterface(BoundEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{ }

BoundEdit* BoundEditInterface::edit() const
{
    return static_cast<BoundEdit*>(widget());
}

void* BoundEditInterface::interface_cast(QAccessible::InterfaceType type)
{
    // Cast before the pointer turns into void*: each base has its own address within the object,
    // and the caller casts back to exactly that base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State BoundEditInterface::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString BoundEditInterface::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Value ? edit()->text() : QAccessibleWidget::text(kind);
}

// The value as a whole, which Windows' UI Automation sets (its Value pattern).
void BoundEditInterface::setText(QAccessible::Text kind, const QString& text)
{
    if (kind == QAccessible::Value)
        replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(kind, text);
}

void BoundEditInterface::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void BoundEditInterface::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

// As typing does: into the box's limit of three characters, and undoably.
void BoundEditInterface::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (edit()->isReadOnly())
        return;
    // With "45" in the box, 1 to 9 becomes 1 to 2, and 5 to 3 becomes 2 to 2, an insertion at the
    // end. Start is clamped first, so that end can't fall before it and the length is never
    // negative.
    const int start = std::clamp(startOffset, 0, characterCount());
    const int end = std::clamp(endOffset, start, characterCount());
    // insert() replaces what is selected; an empty range selects nothing and just puts the cursor
    // at start.
    edit()->setSelection(start, end - start);
    edit()->insert(text);
}

QString BoundEditInterface::text(int startOffset, int endOffset) const
{
    return edit()->text().mid(startOffset, endOffset - startOffset);
}

int BoundEditInterface::characterCount() const
{
    return int(edit()->text().size());
}

// The whole text is one run: it has one font and one colour.
QString BoundEditInterface::attributes(int /*offset*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // No attributes are named: the answer lies in the two offsets, 0 to 2 for "45" whatever offset
    // was asked about.
    return QString();
}

int BoundEditInterface::cursorPosition() const
{
    return edit()->cursorPosition();
}

void BoundEditInterface::setCursorPosition(int position)
{
    edit()->setCursorPosition(position);
}

int BoundEditInterface::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void BoundEditInterface::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // Checked first because selectionStart() is -1 with nothing selected; the range then stays 0
    // to 0.
    if (selectionIndex == 0 && edit()->hasSelectedText()) {
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
}

void BoundEditInterface::addSelection(int startOffset, int endOffset)
{
    // A line edit has one selection at most, so an added one replaces it.
    setSelection(0, startOffset, endOffset);
}

void BoundEditInterface::removeSelection(int /*selectionIndex*/)
{
    edit()->deselect();
}

void BoundEditInterface::setSelection(int /*selectionIndex*/, int startOffset, int endOffset)
{
    edit()->setSelection(startOffset, endOffset - startOffset);
}

// Where the character at offset stands: measured from the cursor, which the box places.
QRect BoundEditInterface::characterRect(int offset) const
{
    const QFontMetrics metrics = edit()->fontMetrics();
    const QString text = edit()->text();
    const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // The cursor's x already includes the text's scrolling and margins, so only the difference in
    // advances is added. With digits 7 wide and the cursor at 20 after two of them, offset 0
    // stands at 20 + 0 - 14 = 6.
    const int x = cursor.x() + metrics.horizontalAdvance(text.left(offset))
        - metrics.horizontalAdvance(text.left(edit()->cursorPosition()));
    const QRect rect(
        x, cursor.y(), metrics.horizontalAdvance(text.mid(offset, 1)), cursor.height());
    // Clients expect screen coordinates; the size needs no mapping.
    return QRect(edit()->mapToGlobal(rect.topLeft()), rect.size());
}

int BoundEditInterface::offsetAtPoint(const QPoint& point) const
{
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void BoundEditInterface::scrollToSubstring(int startIndex, int /*endIndex*/)
{
    // The line edit scrolls to keep its cursor in view, so the cursor moves along.
    edit()->setCursorPosition(startIndex);
}
