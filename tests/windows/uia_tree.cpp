// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// What Windows' UI Automation, through which Narrator and NVDA read a
// program, is given by the window whose title is the argument: the size of
// its client area in pixels on the first line, then the name of each element
// under the window, one a line, in the order of UI Automation's tree, in
// UTF-8; an element with a value (the entry box) has it after a tab. It exits with 1 when there is no such window or UI Automation
// cannot read it.
//
//     uia_tree.exe "Corvessa University, Japan"

#include <initguid.h>

#include <windows.h>
#include <uiautomation.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const wchar_t *text, int length)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    return result;
}

std::string utf8(BSTR text)
{
    const std::string result = text ? utf8(text, static_cast<int>(SysStringLen(text))) : std::string();
    SysFreeString(text);
    return result;
}

void printNames(IUIAutomationTreeWalker *walker, IUIAutomationElement *parent)
{
    IUIAutomationElement *child = nullptr;
    walker->GetFirstChildElement(parent, &child);
    while (child) {
        BSTR name = nullptr;
        child->get_CurrentName(&name);
        std::string line = utf8(name);
        IUIAutomationValuePattern *value = nullptr;
        if (SUCCEEDED(child->GetCurrentPatternAs(UIA_ValuePatternId, IID_IUIAutomationValuePattern,
                                                 reinterpret_cast<void **>(&value)))
            && value) {
            BSTR text = nullptr;
            value->get_CurrentValue(&text);
            line += '\t' + utf8(text);
            value->Release();
        }
        std::printf("%s\n", line.c_str());
        printNames(walker, child);
        IUIAutomationElement *next = nullptr;
        walker->GetNextSiblingElement(child, &next);
        child->Release();
        child = next;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: uia_tree WINDOW_TITLE\n");
        return 2;
    }
    const HWND window = FindWindowA(nullptr, argv[1]);
    RECT client;
    if (!window || !GetClientRect(window, &client)) {
        std::fprintf(stderr, "no window titled \"%s\"\n", argv[1]);
        return 1;
    }
    std::printf("%ldx%ld\n", client.right - client.left, client.bottom - client.top);

    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation *automation = nullptr;
    IUIAutomationElement *root = nullptr;
    IUIAutomationTreeWalker *walker = nullptr;
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                                reinterpret_cast<void **>(&automation)))
        || FAILED(automation->ElementFromHandle(window, &root))
        || FAILED(automation->get_ControlViewWalker(&walker))) {
        std::fprintf(stderr, "UI Automation cannot read the window\n");
        return 1;
    }
    printNames(walker, root);
    std::fflush(stdout);
    return 0;
}
