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
    // Discard when the script runs out, as older tests expect no question.
    SaveChoice askSaveChanges(const QString& text) override
    {
        saveQuestions.push_back(text);
        if (saveAnswers.empty())
            return SaveChoice::Discard;
        const SaveChoice answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    void showMessage(const QString& text, const QString& details) override
    {
        messages.push_back(text);
        messageDetails.push_back(details);
    }

    using UserInterface::askYesNo;
    using UserInterface::showMessage;

    QStringList messages;
    QStringList messageDetails;  // of the messages that came with details
    QStringList questions;
    std::deque<bool> answers;
    QStringList saveQuestions;
    std::deque<SaveChoice> saveAnswers;
    int beeps = 0;
};
