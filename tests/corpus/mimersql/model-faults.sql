SELECT aggr_1.last_name AS amount, aggr_1.last_name FROM employees AS aggr_1 ORDER BY last_name DESC, UPPER(city) ASC, "Order Total" ASC;
