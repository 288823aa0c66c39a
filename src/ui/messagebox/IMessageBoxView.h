#pragma once

#include <string>

// How a message box looks. The texts are already localised.
class IMessageBoxView {
public:
    virtual void SetCaption(std::string text) = 0;
    virtual void SetDescription(std::string text) = 0;
    virtual void SetIcon(std::string name) = 0;
    // A button with no label is hidden.
    virtual void SetButtonA(std::string label) = 0;
    virtual void SetButtonB(std::string label) = 0;
    // Destroying a box with this mark quits the game.
    virtual bool CantClose() const = 0;
    virtual void SetCantClose(bool cantClose) = 0;

    virtual void UpdateView() = 0;
    virtual void ShowDescription(bool show) = 0;

protected:
    ~IMessageBoxView() = default;
};
