#pragma once

class Navigator;

// "/user_management", "/user_management_detail", "/user_management_create" and
// "/user_management_edit".
void registerUserManagementRoutes(Navigator &navigator);
