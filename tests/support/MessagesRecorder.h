#pragma once
// Stands in for the program's message box while it exists: keeps every text it was given,
// notices and questions alike, in order, and answers each question with `answer`.

#include <string>
#include <vector>

#include "controls/Messages.h"

class CMessagesRecorder : public Messages {
public:
    CMessagesRecorder() { SetMessages(this); }
    ~CMessagesRecorder() override { SetMessages(nullptr); }
    CMessagesRecorder(const CMessagesRecorder&) = delete;
    CMessagesRecorder& operator=(const CMessagesRecorder&) = delete;

    void Notify(const std::string& text) override { texts.push_back(text); }
    bool Confirm(const std::string& text, ConfirmButtons asked) override
    {
        texts.push_back(text);
        questions.push_back(text);
        buttons.push_back(asked);
        return answer;
    }

    bool answer = true;                   // what every question is answered
    std::vector<std::string> texts;       // every text, notices and questions
    std::vector<std::string> questions;   // the questions' texts alone
    std::vector<ConfirmButtons> buttons;  // the buttons of each question
};
