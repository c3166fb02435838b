/*
 * Prints a notice and exits with status 0; no window opens.
 */
#include <iostream>

int main() {
    std::cout << "Orvelle: the windows are not built yet.\n";
    return 0;
}
