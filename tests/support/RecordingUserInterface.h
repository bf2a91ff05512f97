#pragma once

#include "model/UserInterface.h"

#include <QString>
#include <QStringList>

#include <deque>

// Records what the program said and answers questions from a script
// (Yes when the script runs out).
class RecordingUserInterface : public UserInterface {
public:
    void showMessage(const QString& text) override { messages.push_back(text); }
    bool askYesNo(const QString& text) override
    {
        questions.push_back(text);
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void beep() override { ++beeps; }

    using UserInterface::askYesNo;
    using UserInterface::showMessage;

    QStringList messages;
    QStringList questions;
    std::deque<bool> answers;
    int beeps = 0;
};
