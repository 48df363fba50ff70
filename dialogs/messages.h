#pragma once

#include <QChar>

// The program's title: the window caption and the title of message boxes that
// have none of their own.
inline constexpr auto AppTitle = "Tavelin";

// Message box styles and answers, with the values the message texts and callers
// are written against.
enum MessageStyle : int {
    StyleExclamation = 48,      // OK, exclamation icon
    StyleYesNoExclamation = 52, // Yes and No, exclamation icon, Yes the default
    StyleInformation = 64,      // OK, information icon
    // Yes, Yes to All, No and No to All, exclamation icon, Yes the default: one
    // question of several alike, whose answer may stand for the rest.
    StyleYesNoAllExclamation = 0x10034,
    // Added to a question's style: No is the default button, so that Return does
    // not replace, delete or copy what the player may want to keep.
    StyleDefaultNo = 0x100,
};
enum MessageAnswer : int {
    AnswerOk = 1,
    AnswerYes = 6,
    AnswerNo = 7,
    AnswerYesToAll = 0x10006,
    AnswerNoToAll = 0x10007,
};

constexpr bool isQuestion(int style)
{
    const int buttons = style & ~StyleDefaultNo;
    return buttons == StyleYesNoExclamation || buttons == StyleYesNoAllExclamation;
}

// What Return (the default button) and Escape answer in a message box of this
// style. Escape never says Yes.
constexpr int defaultAnswer(int style)
{
    if (!isQuestion(style))
        return AnswerOk;
    return style & StyleDefaultNo ? AnswerNo : AnswerYes;
}
constexpr int escapeAnswer(int style)
{
    return isQuestion(style) ? AnswerNo : AnswerOk;
}

// Line break inside message texts: a single carriage return.
inline constexpr QChar CR = QChar(13);
