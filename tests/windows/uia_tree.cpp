// SPDX-FileCopyrightText: 2026 The Ambrelune authors
// SPDX-License-Identifier: MIT

// What Windows' UI Automation, through which Narrator and NVDA read a
// program, is given by the window whose title is the argument: the size of
// its client area in the screen's pixels on the first line, then the name
// of each element under the window, one a line, in the order of UI
// Automation's tree, in UTF-8. It exits with 1 when there is no such window or UI Automation
// cannot read it.
//
//     uia_tree.exe CAPTION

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

// Wine's UI Automation gives the names, not the values or patterns.
void printName(IUIAutomationElement *element)
{
    BSTR name = nullptr;
    element->get_CurrentName(&name);
    std::printf("%s\n", utf8(name).c_str());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: uia_tree WINDOW_TITLE\n");
        return 2;
    }
    // Sizes in the screen's pixels, whatever the display's scale.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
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
    IUIAutomationCondition *everything = nullptr;
    IUIAutomationElementArray *elements = nullptr;
    HRESULT result = CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                                      reinterpret_cast<void **>(&automation));
    if (SUCCEEDED(result))
        result = automation->ElementFromHandle(window, &root);
    if (SUCCEEDED(result))
        result = automation->CreateTrueCondition(&everything);
    if (SUCCEEDED(result))
        result = root->FindAll(TreeScope_Descendants, everything, &elements);
    int count = 0;
    if (SUCCEEDED(result))
        result = elements->get_Length(&count);
    if (FAILED(result)) {
        std::fprintf(stderr, "UI Automation cannot read the window: error 0x%08lx\n", static_cast<unsigned long>(result));
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        IUIAutomationElement *element = nullptr;
        if (SUCCEEDED(elements->GetElement(i, &element))) {
            printName(element);
            element->Release();
        }
    }
    std::fflush(stdout);
    return 0;
}
