#include "Items/Alerts/OpenFlag.h"

void OpenFlag::raise(bool &flag)
{
    lower();
    m_flag = &flag;
    flag = true;
}

void OpenFlag::lower()
{
    if (m_flag) *m_flag = false;
    m_flag = nullptr;
}
