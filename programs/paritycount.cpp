#include "exercises.h"

int main()
{
    programa3(run_mode::standalone);
    return 0;
}
