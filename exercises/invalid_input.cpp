/*
 * Prints the error; being void, it lets a routine report and leave in one return statement.
 */
#include "console.h"
#include "exercises.h"

void invalid_input()
{
    print("\nErro! Entrada invalida.");
}
