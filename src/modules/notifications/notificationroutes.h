#pragma once

class Navigator;

// "/notification" (the inbox) and "/notification_detail"; both share one NotificationsController.
void registerNotificationRoutes(Navigator &navigator);
