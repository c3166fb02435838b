// What the installer test asks of Windows itself, under Wine:
//
//   installer_test_helper code-page            prints the ANSI code page (GetACP)
//   installer_test_helper shortcut FILE.lnk    prints the shortcut's target and description,
//                                              as the shell reads them, one per line
//   installer_test_helper run COMMAND_LINE     runs the command line exactly as given (as
//                                              Windows runs an uninstall entry's command),
//                                              waits for it and exits with its exit code
//
// Output is UTF-8. Linked statically, so it needs no DLL of the program's.

#include <windows.h>

#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string toUtf8(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

int fail(const char* what, HRESULT result) {
    std::fprintf(stderr, "%s failed: 0x%08lx\n", what, static_cast<unsigned long>(result));
    return 1;
}

// COM for this thread, for as long as the object lives.
class ComScope {
public:
    ComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComScope() {
        if (SUCCEEDED(result_)) {
            CoUninitialize();
        }
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    HRESULT result() const { return result_; }

private:
    HRESULT result_;
};

// Releases a COM interface when it goes.
template <typename Interface> class ComPointer {
public:
    ComPointer() = default;
    ~ComPointer() {
        if (pointer_ != nullptr) {
            pointer_->Release();
        }
    }
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;
    Interface** put() { return &pointer_; }
    Interface* operator->() const { return pointer_; }

private:
    Interface* pointer_ = nullptr;
};

int printShortcut(const wchar_t* file) {
    const ComScope com;
    if (FAILED(com.result())) {
        return fail("CoInitializeEx", com.result());
    }
    ComPointer<IShellLinkW> link;
    HRESULT result = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IShellLinkW, reinterpret_cast<void**>(link.put()));
    if (FAILED(result)) {
        return fail("CoCreateInstance(ShellLink)", result);
    }
    ComPointer<IPersistFile> persist;
    result = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(persist.put()));
    if (FAILED(result)) {
        return fail("QueryInterface(IPersistFile)", result);
    }
    result = persist->Load(file, STGM_READ);
    if (FAILED(result)) {
        return fail("IPersistFile::Load", result);
    }
    std::wstring target(MAX_PATH, L'\0');
    result = link->GetPath(target.data(), MAX_PATH, nullptr, SLGP_RAWPATH);
    if (FAILED(result)) {
        return fail("IShellLinkW::GetPath", result);
    }
    std::wstring description(INFOTIPSIZE, L'\0');
    result = link->GetDescription(description.data(), INFOTIPSIZE);
    if (FAILED(result)) {
        return fail("IShellLinkW::GetDescription", result);
    }
    std::printf("%s\n%s\n", toUtf8(target.c_str()).c_str(), toUtf8(description.c_str()).c_str());
    return 0;
}

int run(std::wstring commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process) == 0) {
        std::fprintf(stderr, "cannot run %s: error %lu\n", toUtf8(commandLine).c_str(),
                     GetLastError());
        return 1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

} // namespace

int main() {
    // The arguments in UTF-16: the paths hold Chinese characters.
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) {
        return 2;
    }
    const std::wstring_view command = count > 1 ? arguments[1] : L"";
    int status = 2;
    if (command == L"code-page" && count == 2) {
        std::printf("%u\n", GetACP());
        status = 0;
    } else if (command == L"shortcut" && count == 3) {
        status = printShortcut(arguments[2]);
    } else if (command == L"run" && count == 3) {
        status = run(arguments[2]);
    } else {
        std::fprintf(stderr, "usage: installer_test_helper code-page | shortcut FILE.lnk | "
                             "run COMMAND_LINE\n");
    }
    LocalFree(arguments);
    return status;
}
